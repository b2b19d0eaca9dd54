#pragma once

// The README's pictures of the screens (docs/*.png) are taken by the screens' own tests, on the
// demo data: with BREVANT_SCREENSHOTS set to a folder, each of those tests saves its picture
// there under the README's file name; without it, no picture is kept.

#include <QColor>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QString>
#include <QWidget>
#include <gtest/gtest.h>
#include <initializer_list>

namespace brevant::test {

// Saves the picture as `fileName` in the BREVANT_SCREENSHOTS folder, when that is set.
inline void keepReadmePicture(const QImage& picture, const QString& fileName)
{
    EXPECT_FALSE(picture.isNull()) << fileName.toStdString();
    const QString folder = qEnvironmentVariable("BREVANT_SCREENSHOTS");
    if (!folder.isEmpty()) {
        EXPECT_TRUE(picture.save(QDir(folder).filePath(fileName))) << fileName.toStdString();
    }
}

// The whole screen (1366 x 768 on the tests' platform) with each window painted where it
// stands, a later one in front of an earlier one, each inside a thin line.
inline QImage pictureOfTheScreen(std::initializer_list<QWidget*> windows)
{
    QWidget* first = *windows.begin();
    QImage picture(first->screen()->geometry().size(), QImage::Format_RGB32);
    picture.fill(QColor(48, 48, 48));
    QPainter painter(&picture);
    for (QWidget* window : windows) {
        painter.drawPixmap(window->geometry().topLeft(), window->grab());
        painter.setPen(QColor(96, 96, 96));
        painter.drawRect(window->geometry().adjusted(-1, -1, 0, 0));
    }
    painter.end();
    return picture;
}

}  // namespace brevant::test
