// The Debian package that scripts/package-deb makes, unpacked into a temporary root with
// dpkg-deb as dpkg would install it: its programs run from there on the system's libraries
// alone, its manual pages describe their command lines, its desktop entry and icon go together,
// and the reminder timer is installed but not enabled.

#include "support/TempFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>

namespace brevant::test {
namespace {

const QString kPackage = QStringLiteral(BREVANT_PACKAGE_FILE);
const QString kVersion = QStringLiteral(BREVANT_PROJECT_VERSION);

struct Outcome {
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs a program with the test's environment less anything that would let a program find
// libraries or a display that an installed one would not have.
Outcome run(const QString& program, const QStringList& arguments, const QStringList& settings = {})
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"LD_LIBRARY_PATH", "QT_QPA_PLATFORM", "QT_PLUGIN_PATH", "DISPLAY", "WAYLAND_DISPLAY"})
        environment.remove(name);
    for (const QString& setting : settings)
        environment.insert(setting.section(u'=', 0, 0), setting.section(u'=', 1));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    Outcome result;
    if (!process.waitForStarted(10000) || !process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        result.err = program + QStringLiteral(" did not run to its end");
        return result;
    }
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = QString::fromUtf8(process.readAllStandardOutput());
    result.err = QString::fromUtf8(process.readAllStandardError());
    return result;
}

// Fails or skips the running test; a function of its own, as gtest's macros return.
void missingPackage()
{
    if (qEnvironmentVariableIsSet("BREVANT_REQUIRE_PACKAGE"))
        FAIL() << "No package " << kPackage.toStdString() << ": scripts/package-deb did not make it";
    GTEST_SKIP() << "No package " << kPackage.toStdString() << ": scripts/package-deb makes it (./test runs it)";
}

bool containsWord(const QString& text, const QString& word)
{
    return text.contains(QRegularExpression(QStringLiteral("(?<![\\w-])%1(?![\\w-])").arg(QRegularExpression::escape(word))));
}

// The value of `key` in the lines of a desktop entry or a systemd unit.
QString keyValue(const std::filesystem::path& file, const QString& key)
{
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        const QString text = QString::fromStdString(line);
        if (text.startsWith(key + u'='))
            return text.mid(key.size() + 1);
    }
    return {};
}

class PackageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!QFileInfo::exists(kPackage))
            return missingPackage();
        const Outcome unpacked = run(QStringLiteral("dpkg-deb"), {"-x", kPackage, QString::fromStdString(root.path())});
        ASSERT_EQ(unpacked.exitCode, 0) << unpacked.err.toStdString();
    }

    QString installed(const QString& path) const { return QString::fromStdString((root / path.toStdString()).string()); }

    QString controlField(const QString& name) const
    {
        return run(QStringLiteral("dpkg-deb"), {"--field", kPackage, name}).out.trimmed();
    }

    TempFolder root;
};

TEST_F(PackageTest, ControlNamesTheVersionAndThePackagesOfEveryLibraryTheProgramsLink)
{
    EXPECT_EQ(controlField("Package"), "brevant-bookings");
    EXPECT_EQ(controlField("Version"), kVersion);
    EXPECT_EQ(controlField("Architecture"), run("dpkg", {"--print-architecture"}).out.trimmed());
    EXPECT_EQ(QFileInfo(kPackage).fileName(),
              QStringLiteral("brevant-bookings_%1_%2.deb").arg(kVersion, controlField("Architecture")));
    EXPECT_TRUE(controlField("Maintainer").startsWith("Brevant Software <")) << controlField("Maintainer").toStdString();

    const QString depends = controlField("Depends");
    for (const QString program : {"usr/bin/brevant-bookings", "usr/bin/brevant-data"}) {
        const Outcome dynamic = run("readelf", {"--dynamic", installed(program)});
        ASSERT_EQ(dynamic.exitCode, 0) << dynamic.err.toStdString();
        // A search path into a build folder would hide a library the package does not bring.
        EXPECT_FALSE(dynamic.out.contains("RPATH") || dynamic.out.contains("RUNPATH")) << dynamic.out.toStdString();
        // Where the loader finds each library: its folder tells this architecture's copy from others.
        const Outcome loaded = run("ldd", {installed(program)});
        ASSERT_EQ(loaded.exitCode, 0) << loaded.err.toStdString();
        const QRegularExpression needed(QStringLiteral("\\(NEEDED\\).*\\[(.+)\\]"));
        int libraries = 0;
        for (auto match = needed.globalMatch(dynamic.out); match.hasNext(); ++libraries) {
            const QString library = match.next().captured(1);
            const auto found =
                QRegularExpression(QStringLiteral("(/\\S*/%1)\\s").arg(QRegularExpression::escape(library))).match(loaded.out);
            ASSERT_TRUE(found.hasMatch()) << library.toStdString() << " not found: " << loaded.out.toStdString();
            const QString folder = QFileInfo(found.captured(1)).dir().dirName();
            const Outcome owner = run("dpkg", {"--search", "*/" + folder + u'/' + library});
            ASSERT_EQ(owner.exitCode, 0) << library.toStdString() << " belongs to no package: " << owner.err.toStdString();
            const QString package = owner.out.section(u':', 0, 0);
            EXPECT_TRUE(containsWord(depends, package))
                << program.toStdString() << " links " << library.toStdString() << " of " << package.toStdString()
                << ", which Depends lacks: " << depends.toStdString();
        }
        EXPECT_GT(libraries, 3) << dynamic.out.toStdString();
    }
}

TEST_F(PackageTest, BothProgramsAnswerVersionAndHelpFromTheUnpackedRoot)
{
    struct Case {
        QString program;
        QString argument;
        QStringList expected;
    };
    const QString title = QStringLiteral("Brevant Bookings module V ") + kVersion;
    const Case cases[] = {
        {"brevant-bookings", "--version", {title}},
        {"brevant-bookings", "--help", {"Usage: brevant-bookings [--data DIR]", "report", "job-sheet", "job-label", "remind"}},
        {"brevant-data", "--version", {"brevant-data", title}},
        {"brevant-data", "--help", {"usage: brevant-data COMMAND ARGUMENTS", "verify", "repair", "set-password"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.program + u' ' + c.argument).toStdString());
        const Outcome answer = run(installed("usr/bin/" + c.program), {c.argument});
        EXPECT_EQ(answer.exitCode, 0) << answer.err.toStdString();
        EXPECT_EQ(answer.err, QString());
        for (const QString& text : c.expected)
            EXPECT_TRUE(answer.out.contains(text)) << "no \"" << text.toStdString() << "\" in " << answer.out.toStdString();
    }
}

TEST_F(PackageTest, ManualPagesNameEveryCommandAndOptionOfTheProgramsHelp)
{
    // The words of the help that a manual page must explain: every option, and the commands.
    const auto options = [](const QString& help) {
        QStringList words;
        for (auto match = QRegularExpression(QStringLiteral("--[a-z][a-z-]*")).globalMatch(help); match.hasNext();)
            words << match.next().captured();
        return words;
    };
    // The program's synopsis (up to the first empty line): its commands, lists and label sizes.
    const auto synopsisWords = [](const QString& help) {
        QStringList words;
        for (const QString& word : help.section(QStringLiteral("\n\n"), 0, 0).split(QRegularExpression("[\\s|()\\[\\]]+")))
            if (QRegularExpression(QStringLiteral("^[a-z][a-z0-9]*(-[a-z0-9]+)*$")).match(word).hasMatch())
                words << word;
        return words;
    };
    // The data tool's commands, each opening a line of its usage.
    const auto commandLines = [](const QString& help) {
        QStringList words;
        for (auto match = QRegularExpression(QStringLiteral("^  ([a-z][a-z-]*) "), QRegularExpression::MultilineOption)
                              .globalMatch(help);
             match.hasNext();)
            words << match.next().captured(1);
        return words;
    };
    struct Case {
        QString program;
        std::function<QStringList(const QString&)> commands;
        int fewestWords;
    };
    const Case cases[] = {{"brevant-bookings", synopsisWords, 30}, {"brevant-data", commandLines, 20}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.program.toStdString());
        const QString help = run(installed("usr/bin/" + c.program), {"--help"}).out;
        const QString page = installed("usr/share/man/man1/" + c.program + ".1.gz");
        ASSERT_TRUE(QFileInfo::exists(page));
        // Rendered as man shows it, on lines long enough that no option is broken.
        const Outcome manual = run("man", {"--warnings", "--encoding=ascii", "--local-file", page}, {"MANWIDTH=1000"});
        ASSERT_EQ(manual.exitCode, 0) << manual.err.toStdString();
        EXPECT_EQ(manual.err, QString()) << "man's warnings";
        EXPECT_TRUE(manual.out.contains(c.program.toUpper() + "(1)"));

        QStringList words = options(help) + c.commands(help);
        words.removeDuplicates();
        EXPECT_GE(words.size(), c.fewestWords) << words.join(u' ').toStdString();
        for (const QString& word : words)
            EXPECT_TRUE(containsWord(manual.out, word)) << "the manual page lacks " << word.toStdString();
    }
}

TEST_F(PackageTest, DesktopEntryStartsTheInstalledProgramWithAnIconOfEverySize)
{
    const auto entry = root / "usr/share/applications/brevant-bookings.desktop";
    ASSERT_TRUE(std::filesystem::exists(entry));
    const Outcome validation = run("desktop-file-validate", {QString::fromStdString(entry.string())});
    EXPECT_EQ(validation.exitCode, 0) << validation.out.toStdString() << validation.err.toStdString();
    EXPECT_EQ(validation.out + validation.err, QString());

    const QString program = keyValue(entry, "Exec").section(u' ', 0, 0);
    EXPECT_TRUE(QFileInfo(installed("usr/bin/" + program)).isExecutable()) << program.toStdString();
    const QString icon = keyValue(entry, "Icon");
    ASSERT_FALSE(icon.isEmpty());
    EXPECT_TRUE(QFileInfo::exists(installed("usr/share/icons/hicolor/scalable/apps/" + icon + ".svg")));
    int sizes = 0;
    for (const auto& folder : std::filesystem::directory_iterator(root / "usr/share/icons/hicolor")) {
        const QString name = QString::fromStdString(folder.path().filename().string());
        if (name == "scalable")
            continue;
        ++sizes;
        const QImage image(QString::fromStdString((folder.path() / "apps").string()) + u'/' + icon + ".png");
        EXPECT_EQ(QStringLiteral("%1x%2").arg(image.width()).arg(image.height()), name) << "the icon in " << name.toStdString();
    }
    EXPECT_GE(sizes, 1) << "no PNG icon beside the SVG";
}

TEST_F(PackageTest, ReminderUnitsRunTheInstalledProgramAndAreNotEnabled)
{
    const auto units = root / "usr/lib/systemd/system";
    const auto service = units / "brevant-reminders@.service";
    ASSERT_TRUE(std::filesystem::exists(service));
    ASSERT_TRUE(std::filesystem::exists(units / "brevant-reminders@.timer"));
    EXPECT_EQ(keyValue(units / "brevant-reminders@.timer", "WantedBy"), "timers.target");

    const QString command = keyValue(service, "ExecStart");
    const QString program = command.section(u' ', 0, 0);
    EXPECT_EQ(program, "/usr/bin/brevant-bookings");
    EXPECT_TRUE(QFileInfo(installed(program.mid(1))).isExecutable()) << program.toStdString();
    EXPECT_TRUE(containsWord(command, "remind")) << command.toStdString();
    // The password comes only from the file that the settings name, never from the unit.
    EXPECT_TRUE(containsWord(command, "--password-file")) << command.toStdString();
    const QRegularExpression password(QStringLiteral("\\S*password\\S*"), QRegularExpression::CaseInsensitiveOption);
    for (auto match = password.globalMatch(command); match.hasNext();)
        EXPECT_TRUE(QStringList({"--password-file", "${PASSWORD_FILE}"}).contains(match.next().captured()))
            << command.toStdString();
    EXPECT_EQ(keyValue(service, "Environment"), QString());
    EXPECT_EQ(keyValue(service, "User"), "%i");

    // Enabled would be a link in a .wants folder, made by the package or by a maintainer script.
    for (const auto& file : std::filesystem::recursive_directory_iterator(root.path())) {
        EXPECT_FALSE(file.is_symlink()) << file.path();
        EXPECT_NE(file.path().extension(), ".wants") << file.path();
    }
    TempFolder control;
    ASSERT_EQ(run("dpkg-deb", {"--control", kPackage, QString::fromStdString(control.path())}).exitCode, 0);
    for (const char* script : {"preinst", "postinst", "prerm", "postrm"})
        EXPECT_FALSE(std::filesystem::exists(control / script)) << script;
}

TEST_F(PackageTest, HoldsNoLibrariesHeadersOrFilesOutsideUsr)
{
    int files = 0;
    for (const auto& file : std::filesystem::recursive_directory_iterator(root.path())) {
        if (!file.is_regular_file())
            continue;
        ++files;
        const std::string path = std::filesystem::relative(file.path(), root.path()).string();
        EXPECT_TRUE(path.starts_with("usr/")) << path;
        EXPECT_FALSE(path.starts_with("usr/include/")) << path;
        EXPECT_NE(file.path().extension(), ".a") << path;
        EXPECT_NE(file.path().extension(), ".h") << path;
    }
    EXPECT_GE(files, 10);
}

}  // namespace
}  // namespace brevant::test
