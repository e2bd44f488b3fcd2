// SPDX-License-Identifier: GPL-3.0-or-later
// The zoom keys in the windows shown over the screen: the data-entry dialog, where the program
// waits most of the time, and the review, whose copy takes the screen's zoom and contrast.
#include "windows.h"

#include "platform/messages.h"
#include "review/screenreview.h"
#include "runtime/input.h"
#include "runtime/screen.h"
#include "shell/view.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QLineEdit>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <qpa/qwindowsysteminterface.h>

namespace {

// Ctrl with key, as the window system delivers it to window once that is active.
void ctrlkey(QWidget* window, Qt::Key key, const QString& text)
{
    window->activateWindow();
    for (int i = 0; i < 100 && QApplication::activeWindow() != window; ++i)
        messages::waitfor(5);
    ASSERT_EQ(QApplication::activeWindow(), window);
    QWindow* w = window->windowHandle();
    using qwsi = QWindowSystemInterface;
    qwsi::handleKeyEvent<qwsi::SynchronousDelivery>(w, QEvent::KeyPress, Qt::Key_Control, Qt::ControlModifier);
    qwsi::handleKeyEvent<qwsi::SynchronousDelivery>(w, QEvent::KeyPress, key, Qt::ControlModifier, text);
    qwsi::handleKeyEvent<qwsi::SynchronousDelivery>(w, QEvent::KeyRelease, key, Qt::ControlModifier, text);
    qwsi::handleKeyEvent<qwsi::SynchronousDelivery>(w, QEvent::KeyRelease, Qt::Key_Control, Qt::NoModifier);
}

double points(int percent)
{
    return QFontDatabase::systemFont(QFontDatabase::FixedFont).pointSizeF() * percent / 100;
}

std::string text(const QRect& r)
{
    return QString("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
}

class ZoomKeys : public Windows {
protected:
    void TearDown() override
    {
        Windows::TearDown();
        look::reset();
        view::reset();
    }
};

TEST_F(ZoomKeys, TheEntryDialogZoomsTheScreenBehindItAndTypesNothing)
{
    opendialog("ab");
    ctrlkey(form2.get(), Qt::Key_Plus, "+");
    EXPECT_EQ(look::zoom, 125);
    EXPECT_DOUBLE_EQ(form1->printmemo->font().pointSizeF(), points(125));
    ctrlkey(form2.get(), Qt::Key_Minus, "-");
    EXPECT_EQ(look::zoom, 100);
    EXPECT_EQ(form2->inputedit->text(), "ab");
    form2->hide();
}

TEST_F(ZoomKeys, TheEntryTakesTheScreensLookAndLeavesTheOutputLineInSight)
{
    look::set(400, true);
    const QRect desk = QGuiApplication::primaryScreen()->availableGeometry();
    // The output near the top, with room below it, and on the last line, with none.
    for (int row : {2, screen::rows - 1}) {
        auto& lines = screen::lines();
        for (int r = 0; r < screen::rows; ++r)
            lines[r] = r <= row ? std::string(20, static_cast<char>('a' + r)) : std::string();
        screen::scrcursor.setrow(static_cast<std::uint8_t>(row));
        screen::scrcursor.setcolumn(20);
        screen::changed();
        opendialog("ab");
        const QLineEdit& edit = *form2->inputedit;
        EXPECT_DOUBLE_EQ(edit.font().pointSizeF(), points(400)) << row;
        EXPECT_EQ(edit.palette().color(QPalette::Base), QColor(Qt::black)) << row;
        EXPECT_EQ(edit.palette().color(QPalette::Text), QColor(Qt::white)) << row;
        EXPECT_GE(edit.height(), QFontMetrics(edit.font()).height()) << row;
        EXPECT_TRUE(desk.contains(form2->frameGeometry())) << row << ": " << text(form2->frameGeometry());
        const QRect line = view::outputline();
        ASSERT_FALSE(line.isEmpty()) << row;
        EXPECT_FALSE(form2->frameGeometry().intersects(line)) << row << ": " << text(form2->frameGeometry()) << " over " << text(line);
        form2->hide();
    }
}

TEST_F(ZoomKeys, TheReviewOpensInTheScreensLookAndFollowsTheZoomKeys)
{
    auto& lines = screen::lines();
    for (int r = 0; r < screen::rows; ++r)
        lines[r] = std::string(screen::columns - 1, static_cast<char>('a' + r)) + "|";
    screen::changed();
    look::set(200, true);
    bool checked = false;
    QTimer::singleShot(0, form6.get(), [&] {
        const screentext& copy = *form6->virtualscrmemo;
        EXPECT_DOUBLE_EQ(copy.font().pointSizeF(), points(200));
        EXPECT_EQ(copy.palette().color(QPalette::Base), QColor(Qt::black));
        EXPECT_EQ(copy.cursorWidth(), form1->printmemo->cursorWidth());
        EXPECT_TRUE(QGuiApplication::primaryScreen()->availableGeometry().contains(form6->geometry()));

        ctrlkey(form6.get(), Qt::Key_Minus, "-");
        EXPECT_EQ(look::zoom, 150);
        EXPECT_DOUBLE_EQ(copy.font().pointSizeF(), points(150));
        EXPECT_DOUBLE_EQ(form1->printmemo->font().pointSizeF(), points(150));
        // At the normal size the window holds the whole copy.
        ctrlkey(form6.get(), Qt::Key_0, "0");
        QCoreApplication::processEvents();
        EXPECT_EQ(copy.horizontalScrollBar()->maximum(), 0);
        EXPECT_EQ(copy.verticalScrollBar()->maximum(), 0);
        EXPECT_EQ(copy.size(), copy.sizeHint());
        checked = true;
        form6->reject();
    });
    openvirtualscreen();
    EXPECT_TRUE(checked);
    EXPECT_EQ(userinput::keybuffer, "");
}

}  // namespace
