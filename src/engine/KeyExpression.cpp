#include "engine/KeyExpression.h"

#include "engine/Bytes.h"
#include "engine/DbfLayout.h"
#include "engine/FieldCodec.h"
#include "engine/FolderFiles.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <vector>

namespace brevant::engine {

using Type = ExprValue::Type;

std::string sortableDouble(double value)
{
    uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    if (value == 0)
        bits = 0;  // -0 sorts with 0
    bits = (bits & 0x8000000000000000ull) ? ~bits : bits | 0x8000000000000000ull;
    std::string key(8, '\0');
    for (int i = 0; i < 8; ++i)
        key[size_t(i)] = char(uint8_t(bits >> (8 * (7 - i))));
    return key;
}

std::string sortableInt32(int32_t value)
{
    const uint32_t bits = uint32_t(value) ^ 0x80000000u;
    std::string key(4, '\0');
    for (int i = 0; i < 4; ++i)
        key[size_t(i)] = char(uint8_t(bits >> (8 * (3 - i))));
    return key;
}

std::string upperInCodePage(std::string_view bytes, uint8_t codePageMark)
{
    const bool windows1252 = codePageMark == 0x03 || codePageMark == 0x00 || codePageMark == 0x57 ||
                             codePageMark == 0x58 || codePageMark == 0x59;
    std::string out(bytes);
    for (auto& ch : out) {
        const auto c = static_cast<unsigned char>(ch);
        if (c >= 'a' && c <= 'z')
            ch = char(c - 32);
        else if (windows1252 && ((c >= 0xE0 && c <= 0xFE && c != 0xF7)))
            ch = char(c - 32);
        else if (windows1252 && (c == 0x9A || c == 0x9C || c == 0x9E))
            ch = char(c - 16);
        else if (windows1252 && c == 0xFF)
            ch = char(0x9F);
    }
    return out;
}

namespace {

std::string lowerAscii(std::string_view bytes)
{
    std::string out(bytes);
    for (auto& ch : out)
        if (ch >= 'A' && ch <= 'Z')
            ch = char(ch + 32);
    return out;
}

std::string rtrim(std::string_view s)
{
    size_t end = s.size();
    while (end > 0 && (s[end - 1] == ' ' || s[end - 1] == '\0'))
        --end;
    return std::string(s.substr(0, end));
}

std::string ltrim(std::string_view s)
{
    size_t start = 0;
    while (start < s.size() && s[start] == ' ')
        ++start;
    return std::string(s.substr(start));
}

}  // namespace

// A node of a compiled expression, with its static type and, for text, its widest length.
class ExprNode {
public:
    virtual ~ExprNode() = default;
    virtual ExprValue eval(const uint8_t* record) const = 0;
    Type type = Type::Character;
    uint32_t width = 0;
    bool constant = false;  // the same value for every record: evaluated without one
};

namespace {

using NodePtr = std::unique_ptr<ExprNode>;

class FieldNode : public ExprNode {
public:
    FieldNode(const Field& f, const FieldCodec& codec) : field_(f), codec_(codec)
    {
        switch (f.type) {
        case 'C': case 'V': type = Type::Character; width = f.length; break;
        case 'N': case 'F': case 'I': case 'B': case 'Y': type = Type::Numeric; width = 8; break;
        case 'D': type = Type::Date; width = 8; break;
        case 'T': type = Type::DateTime; width = 8; break;
        case 'L': type = Type::Logical; width = 1; break;
        default: throw ExpressionError{"the column " + f.name + " cannot be part of an index key"};
        }
    }
    ExprValue eval(const uint8_t* record) const override
    {
        ExprValue v;
        v.type = type;
        if (type == Type::Character) {
            if (field_.type == 'C') {
                v.text.assign(reinterpret_cast<const char*>(record + field_.offset), field_.length);
            } else {
                v.text = codec_.decode(field_, record).asString();
                v.text.resize(field_.length, ' ');
            }
            return v;
        }
        const Value value = codec_.decode(field_, record);
        switch (type) {
        case Type::Numeric: v.number = value.asDouble(); break;
        case Type::Date:
            v.blank = value.isNull();
            v.number = v.blank ? 0 : double(value.asDate().julianDay());
            break;
        case Type::DateTime: {
            v.blank = value.isNull();
            const DateTime dt = value.asDateTime();
            v.number = v.blank ? 0 : double(dt.date.julianDay()) + dt.msecsOfDay / 86400000.0;
            break;
        }
        case Type::Logical: v.logical = value.asBool(); break;
        default: break;
        }
        return v;
    }
    const Field& field() const { return field_; }

private:
    const Field& field_;
    const FieldCodec& codec_;
};

class LiteralNode : public ExprNode {
public:
    explicit LiteralNode(ExprValue v) : value_(std::move(v))
    {
        constant = true;
        type = value_.type;
        width = type == Type::Character ? uint32_t(value_.text.size()) : 8;
    }
    ExprValue eval(const uint8_t*) const override { return value_; }

private:
    ExprValue value_;
};

class FunctionNode : public ExprNode {
public:
    using Body = std::function<ExprValue(const std::vector<ExprValue>&)>;
    FunctionNode(std::vector<NodePtr> args, Body body) : args_(std::move(args)), body_(std::move(body))
    {
        constant = std::all_of(args_.begin(), args_.end(), [](const NodePtr& a) { return a->constant; });
    }
    ExprValue eval(const uint8_t* record) const override
    {
        std::vector<ExprValue> values;
        values.reserve(args_.size());
        for (const auto& a : args_)
            values.push_back(a->eval(record));
        return body_(values);
    }

private:
    std::vector<NodePtr> args_;
    Body body_;
};

class DeletedNode : public ExprNode {
public:
    DeletedNode() { type = Type::Logical; width = 1; }
    ExprValue eval(const uint8_t* record) const override
    {
        ExprValue v;
        v.type = Type::Logical;
        v.logical = record[0] == DbfLayout::kDeleted;
        return v;
    }
};

ExprValue logical(bool b)
{
    ExprValue v;
    v.type = Type::Logical;
    v.logical = b;
    return v;
}

ExprValue character(std::string s)
{
    ExprValue v;
    v.type = Type::Character;
    v.text = std::move(s);
    return v;
}

ExprValue numeric(double d)
{
    ExprValue v;
    v.type = Type::Numeric;
    v.number = d;
    return v;
}

// xBase STR(): right-aligned in `len` characters with `dec` decimals; asterisks when too wide.
std::string strOf(double number, int len, int dec)
{
    char buf[128];
    std::snprintf(buf, sizeof buf, "%*.*f", len, dec, number);
    std::string s(buf);
    if (int(s.size()) > len)
        return std::string(size_t(len), '*');
    return s;
}

int compareValues(const ExprValue& a, const ExprValue& b)
{
    if (a.type == Type::Character) {
        // "=" in xBase compares up to the length of the right side.
        const std::string_view left(a.text), right(b.text);
        const auto l = left.substr(0, std::min(left.size(), right.size()));
        const int c = l.compare(right.substr(0, l.size()));
        if (c != 0)
            return c;
        return left.size() < right.size() ? -1 : 0;
    }
    if (a.type == Type::Logical)
        return int(a.logical) - int(b.logical);
    return a.number < b.number ? -1 : a.number > b.number ? 1 : 0;
}

class Parser {
public:
    Parser(std::string_view text, const DbfHeader& header, const FieldCodec& codec)
        : s_(text), header_(header), codec_(codec)
    {
    }

    NodePtr parseAll()
    {
        auto node = parseOr();
        skipSpace();
        if (pos_ != s_.size())
            fail("unexpected \"" + std::string(s_.substr(pos_)) + "\"");
        return node;
    }

private:
    [[noreturn]] void fail(const std::string& why) const
    {
        throw ExpressionError{"the expression \"" + std::string(s_) + "\" cannot be used: " + why};
    }

    void skipSpace()
    {
        while (pos_ < s_.size() && std::isspace(static_cast<unsigned char>(s_[pos_])))
            ++pos_;
    }

    bool acceptWord(std::string_view word)
    {
        skipSpace();
        if (s_.size() - pos_ < word.size() || !equalsIgnoringCase(s_.substr(pos_, word.size()), word))
            return false;
        const size_t end = pos_ + word.size();
        const bool dotted = word.front() == '.';
        if (!dotted && end < s_.size() && (std::isalnum(static_cast<unsigned char>(s_[end])) || s_[end] == '_'))
            return false;
        pos_ = end;
        return true;
    }

    bool accept(std::string_view symbol)
    {
        skipSpace();
        if (s_.substr(pos_, symbol.size()) != symbol)
            return false;
        pos_ += symbol.size();
        return true;
    }

    NodePtr logicalOp(NodePtr a, NodePtr b, bool isAnd)
    {
        if (a->type != Type::Logical || b->type != Type::Logical)
            fail(isAnd ? ".AND. needs logical terms" : ".OR. needs logical terms");
        std::vector<NodePtr> args;
        args.push_back(std::move(a));
        args.push_back(std::move(b));
        auto node = std::make_unique<FunctionNode>(std::move(args), [isAnd](const std::vector<ExprValue>& v) {
            return logical(isAnd ? (v[0].logical && v[1].logical) : (v[0].logical || v[1].logical));
        });
        node->type = Type::Logical;
        node->width = 1;
        return node;
    }

    NodePtr parseOr()
    {
        auto left = parseAnd();
        while (acceptWord(".OR.") || acceptWord("OR"))
            left = logicalOp(std::move(left), parseAnd(), false);
        return left;
    }

    NodePtr parseAnd()
    {
        auto left = parseNot();
        while (acceptWord(".AND.") || acceptWord("AND"))
            left = logicalOp(std::move(left), parseNot(), true);
        return left;
    }

    NodePtr parseNot()
    {
        skipSpace();
        if (acceptWord(".NOT.") || acceptWord("NOT") || (s_.substr(pos_, 2) != "!=" && accept("!"))) {
            auto inner = parseNot();
            if (inner->type != Type::Logical)
                fail(".NOT. needs a logical term");
            std::vector<NodePtr> args;
            args.push_back(std::move(inner));
            auto node = std::make_unique<FunctionNode>(std::move(args),
                                                       [](const std::vector<ExprValue>& v) { return logical(!v[0].logical); });
            node->type = Type::Logical;
            node->width = 1;
            return node;
        }
        return parseCompare();
    }

    NodePtr parseCompare()
    {
        auto left = parseAdditive();
        static const std::pair<const char*, int> ops[] = {{"==", 0}, {"<>", 1}, {"!=", 1}, {"#", 1}, {"<=", 2},
                                                          {">=", 3}, {"=", 0},  {"<", 4},  {">", 5}};
        for (const auto& [symbol, op] : ops) {
            if (!accept(symbol))
                continue;
            auto right = parseAdditive();
            if (left->type != right->type &&
                !((left->type == Type::Date || left->type == Type::DateTime) && (right->type == Type::Date || right->type == Type::DateTime)))
                fail(std::string("the two sides of ") + symbol + " have different types");
            const bool exact = std::string_view(symbol) == "==";
            std::vector<NodePtr> args;
            args.push_back(std::move(left));
            args.push_back(std::move(right));
            auto node = std::make_unique<FunctionNode>(std::move(args), [op = op, exact](const std::vector<ExprValue>& v) {
                int c = compareValues(v[0], v[1]);
                if (exact && v[0].type == Type::Character)
                    c = rtrim(v[0].text).compare(rtrim(v[1].text));
                switch (op) {
                case 0: return logical(c == 0);
                case 1: return logical(c != 0);
                case 2: return logical(c <= 0);
                case 3: return logical(c >= 0);
                case 4: return logical(c < 0);
                default: return logical(c > 0);
                }
            });
            node->type = Type::Logical;
            node->width = 1;
            return node;
        }
        return left;
    }

    NodePtr parseAdditive()
    {
        auto left = parsePrimary();
        for (;;) {
            const bool plus = accept("+");
            if (!plus && !accept("-"))
                return left;
            auto right = parsePrimary();
            std::vector<NodePtr> args;
            const Type lt = left->type, rt = right->type;
            const uint32_t width = left->width + right->width;
            args.push_back(std::move(left));
            args.push_back(std::move(right));
            std::unique_ptr<FunctionNode> node;
            if (lt == Type::Character && rt == Type::Character) {
                node = std::make_unique<FunctionNode>(std::move(args), [plus](const std::vector<ExprValue>& v) {
                    // "-" moves the left side's trailing blanks to the end.
                    if (plus)
                        return character(v[0].text + v[1].text);
                    const std::string trimmed = rtrim(v[0].text);
                    return character(trimmed + v[1].text + std::string(v[0].text.size() - trimmed.size(), ' '));
                });
                node->type = Type::Character;
                node->width = width;
            } else if (lt == Type::Numeric && rt == Type::Numeric) {
                node = std::make_unique<FunctionNode>(std::move(args), [plus](const std::vector<ExprValue>& v) {
                    return numeric(plus ? v[0].number + v[1].number : v[0].number - v[1].number);
                });
                node->type = Type::Numeric;
                node->width = 8;
            } else if ((lt == Type::Date || lt == Type::DateTime) && rt == Type::Numeric) {
                node = std::make_unique<FunctionNode>(std::move(args), [plus, lt](const std::vector<ExprValue>& v) {
                    ExprValue r = v[0];
                    r.type = lt;
                    if (!r.blank)
                        r.number += plus ? v[1].number : -v[1].number;
                    return r;
                });
                node->type = lt;
                node->width = 8;
            } else {
                fail("\"+\" or \"-\" joins terms of different types");
            }
            left = std::move(node);
        }
    }

    std::vector<NodePtr> parseArguments()
    {
        std::vector<NodePtr> args;
        if (accept(")"))
            return args;
        for (;;) {
            args.push_back(parseOr());
            if (accept(")"))
                return args;
            if (!accept(","))
                fail("a \",\" or \")\" is missing");
        }
    }

    // The value of a constant numeric argument (a width or a count). No text in an expression
    // is longer than kMostWidth; a larger number is damage, and would not fit an int.
    static int constantInt(const NodePtr& node, const std::string& function)
    {
        constexpr double kMostWidth = 65535;
        if (node->type != Type::Numeric || !node->constant)
            throw ExpressionError{function + "() needs a constant number"};
        const double value = node->eval(nullptr).number;
        if (!(value >= -kMostWidth && value <= kMostWidth))
            throw ExpressionError{function + "() has an impossible width"};
        return int(value);
    }

    NodePtr makeFunction(const std::string& name, std::vector<NodePtr> args)
    {
        auto needArgs = [&](size_t min, size_t max) {
            if (args.size() < min || args.size() > max)
                fail(name + "() takes " + std::to_string(min) + (min == max ? "" : " to " + std::to_string(max)) + " arguments");
        };
        auto needType = [&](size_t i, Type t, const char* what) {
            if (args[i]->type != t)
                fail(name + "() needs " + what);
        };
        const uint8_t mark = header_.codePageMark();
        std::unique_ptr<FunctionNode> node;
        auto make = [&](FunctionNode::Body body, Type type, uint32_t width) {
            node = std::make_unique<FunctionNode>(std::move(args), std::move(body));
            node->type = type;
            node->width = width;
        };
        if (name == "UPPER" || name == "LOWER") {
            needArgs(1, 1);
            needType(0, Type::Character, "text");
            const bool upper = name == "UPPER";
            const uint32_t w = args[0]->width;
            make([upper, mark](const std::vector<ExprValue>& v) {
                return character(upper ? upperInCodePage(v[0].text, mark) : lowerAscii(v[0].text));
            }, Type::Character, w);
        } else if (name == "TRIM" || name == "RTRIM" || name == "LTRIM" || name == "ALLTRIM") {
            needArgs(1, 1);
            needType(0, Type::Character, "text");
            const uint32_t w = args[0]->width;
            const std::string fn = name;
            make([fn](const std::vector<ExprValue>& v) {
                if (fn == "LTRIM")
                    return character(ltrim(v[0].text));
                if (fn == "ALLTRIM")
                    return character(ltrim(rtrim(v[0].text)));
                return character(rtrim(v[0].text));
            }, Type::Character, w);
        } else if (name == "STR") {
            needArgs(1, 3);
            needType(0, Type::Numeric, "a number");
            const int len = args.size() > 1 ? constantInt(args[1], name) : 10;
            const int dec = args.size() > 2 ? constantInt(args[2], name) : 0;
            if (len < 1 || len > 255 || dec < 0 || dec >= len)
                fail("STR() has an impossible width");
            make([len, dec](const std::vector<ExprValue>& v) { return character(strOf(v[0].number, len, dec)); },
                 Type::Character, uint32_t(len));
        } else if (name == "DTOS") {
            needArgs(1, 1);
            if (args[0]->type != Type::Date && args[0]->type != Type::DateTime)
                fail("DTOS() needs a date");
            make([](const std::vector<ExprValue>& v) {
                if (v[0].blank)
                    return character(std::string(8, ' '));
                return character(Date::fromJulianDay(int64_t(std::floor(v[0].number))).toDbf());
            }, Type::Character, 8);
        } else if (name == "LEFT" || name == "PADR") {
            needArgs(2, 2);
            needType(0, Type::Character, "text");
            const int n = std::max(0, constantInt(args[1], name));
            const bool pad = name == "PADR";
            make([n, pad](const std::vector<ExprValue>& v) {
                std::string s = v[0].text.substr(0, size_t(n));
                if (pad)
                    s.resize(size_t(n), ' ');
                return character(s);
            }, Type::Character, uint32_t(n));
        } else if (name == "SUBSTR") {
            needArgs(2, 3);
            needType(0, Type::Character, "text");
            const int start = std::max(1, constantInt(args[1], name));
            const int w = int(args[0]->width);
            const int len = args.size() > 2 ? std::max(0, constantInt(args[2], name)) : std::max(0, w - start + 1);
            make([start, len](const std::vector<ExprValue>& v) {
                if (size_t(start - 1) >= v[0].text.size())
                    return character("");
                return character(v[0].text.substr(size_t(start - 1), size_t(len)));
            }, Type::Character, uint32_t(len));
        } else if (name == "DELETED") {
            needArgs(0, 0);
            return std::make_unique<DeletedNode>();
        } else if (name == "EMPTY") {
            needArgs(1, 1);
            make([](const std::vector<ExprValue>& v) {
                switch (v[0].type) {
                case Type::Character: return logical(rtrim(v[0].text).empty());
                case Type::Numeric: return logical(v[0].number == 0);
                case Type::Logical: return logical(!v[0].logical);
                default: return logical(v[0].blank);
                }
            }, Type::Logical, 1);
        } else {
            fail("the function " + name + "() is not known");
        }
        return node;
    }

    NodePtr parsePrimary()
    {
        skipSpace();
        if (pos_ >= s_.size())
            fail("it ends too early");
        const char c = s_[pos_];
        if (c == '(') {
            ++pos_;
            auto inner = parseOr();
            if (!accept(")"))
                fail("a \")\" is missing");
            return inner;
        }
        if (c == '"' || c == '\'' || c == '[') {
            const char close = c == '[' ? ']' : c;
            const size_t end = s_.find(close, pos_ + 1);
            if (end == std::string_view::npos)
                fail("a text is not closed");
            auto node = std::make_unique<LiteralNode>(character(std::string(s_.substr(pos_ + 1, end - pos_ - 1))));
            pos_ = end + 1;
            return node;
        }
        if (acceptWord(".T.") || acceptWord(".Y."))
            return std::make_unique<LiteralNode>(logical(true));
        if (acceptWord(".F.") || acceptWord(".N."))
            return std::make_unique<LiteralNode>(logical(false));
        if (std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == '-') {
            size_t end = pos_ + 1;
            while (end < s_.size() && (std::isdigit(static_cast<unsigned char>(s_[end])) || s_[end] == '.'))
                ++end;
            const std::string number(s_.substr(pos_, end - pos_));
            char* stop = nullptr;
            const double d = std::strtod(number.c_str(), &stop);
            if (stop != number.c_str() + number.size())
                fail("\"" + number + "\" is not a number");
            pos_ = end;
            return std::make_unique<LiteralNode>(numeric(d));
        }
        if (std::isalpha(static_cast<unsigned char>(c)) || c == '_') {
            size_t end = pos_;
            while (end < s_.size() && (std::isalnum(static_cast<unsigned char>(s_[end])) || s_[end] == '_'))
                ++end;
            std::string name(s_.substr(pos_, end - pos_));
            pos_ = end;
            // An alias before the column ("alias.column", "alias->column") is dropped.
            if (accept("->") || (pos_ < s_.size() && s_[pos_] == '.' && pos_ + 1 < s_.size() &&
                                 std::isalpha(static_cast<unsigned char>(s_[pos_ + 1])) && accept("."))) {
                return parsePrimary();
            }
            for (auto& ch : name)
                ch = char(std::toupper(static_cast<unsigned char>(ch)));
            if (accept("("))
                return makeFunction(name, parseArguments());
            for (const auto& f : header_.fields())
                if (!f.isSystem() && equalsIgnoringCase(f.name, name)) {
                    auto node = std::make_unique<FieldNode>(f, codec_);
                    fieldNode_ = node.get();
                    return node;
                }
            fail("the table has no column " + name);
        }
        fail(std::string("unexpected \"") + c + "\"");
    }

public:
    const FieldNode* fieldNode_ = nullptr;

private:
    std::string_view s_;
    size_t pos_ = 0;
    const DbfHeader& header_;
    const FieldCodec& codec_;
};

}  // namespace

KeyExpression::KeyExpression(KeyExpression&&) noexcept = default;
KeyExpression& KeyExpression::operator=(KeyExpression&&) noexcept = default;
KeyExpression::~KeyExpression() = default;

KeyExpression KeyExpression::compile(std::string_view text, const DbfHeader& header, const FieldCodec& codec)
{
    Parser parser(text, header, codec);
    KeyExpression e;
    e.text_ = std::string(text);
    e.root_ = parser.parseAll();
    e.type_ = e.root_->type;
    e.width_ = e.root_->width;
    e.integerColumn_ = parser.fieldNode_ == e.root_.get() && parser.fieldNode_->field().type == 'I';
    return e;
}

uint32_t KeyExpression::keyLength() const
{
    if (integerColumn_)
        return 4;
    switch (type_) {
    case Type::Character: return width_;
    case Type::Logical: return 1;
    default: return 8;
    }
}

ExprValue KeyExpression::evaluate(const uint8_t* record) const { return root_->eval(record); }

bool KeyExpression::test(const uint8_t* record) const
{
    const ExprValue v = evaluate(record);
    return v.type == Type::Logical && v.logical;
}

std::string KeyExpression::keyFor(const ExprValue& value) const
{
    if (integerColumn_)
        return sortableInt32(int32_t(std::llround(value.number)));
    switch (type_) {
    case Type::Character: {
        std::string key = value.text.substr(0, width_);
        key.resize(width_, ' ');
        return key;
    }
    case Type::Logical: return value.logical ? "T" : "F";
    case Type::Date: case Type::DateTime:
        return value.blank ? sortableDouble(0) : sortableDouble(value.number);
    default: return sortableDouble(value.number);
    }
}

std::string KeyExpression::key(const uint8_t* record) const { return keyFor(evaluate(record)); }

}  // namespace brevant::engine
