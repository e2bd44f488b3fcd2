// SPDX-License-Identifier: GPL-3.0-or-later
// The screen for low vision: a main window that holds the whole screen, the zoom and its keys,
// high contrast, and where they are stored.
#include "eventually.h"
#include "startfolder.h"
#include "tempfolder.h"

#include "app/caretblink.h"
#include "app/mainwindow.h"
#include "device/settings.h"
#include "platform/messages.h"
#include "runtime/input.h"
#include "runtime/screen.h"
#include "shell/view.h"

#include <QAction>
#include <QApplication>
#include <QFontDatabase>
#include <QJsonArray>
#include <QJsonObject>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScreen>
#include <QScrollBar>
#include <QStyleHints>
#include <QTextBlock>
#include <qpa/qplatformnativeinterface.h>
#include <qpa/qwindowsysteminterface.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

using settings::settingsfile;
using userinput::keybuffer;

namespace fs = std::filesystem;

namespace {

// The free area of the offscreen platform's screen, for the life of a test.
class desk {
public:
    explicit desk(QSize size)
    {
        QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
        previous = reinterpret_cast<QJsonObject (*)(QPlatformNativeInterface*)>(
            native->nativeResourceForIntegration("configuration"))(native);
        QJsonObject config = previous;
        QJsonArray screens = config["screens"].toArray();
        QJsonObject first = screens[0].toObject();
        first["width"] = size.width();
        first["height"] = size.height();
        screens[0] = first;
        config["screens"] = screens;
        apply(config);
    }
    ~desk() { apply(previous); }

private:
    static void apply(const QJsonObject& config)
    {
        QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
        reinterpret_cast<void (*)(const QJsonObject&, QPlatformNativeInterface*)>(
            native->nativeResourceForIntegration("setConfiguration"))(config, native);
        QCoreApplication::processEvents();
    }
    QJsonObject previous;
};

// A screen written full: 24 lines of 80 characters, each line's number at its start and a mark
// in its last column, the output at the end of the last line.
void fillscreen()
{
    auto& lines = screen::lines();
    for (int r = 0; r < screen::rows; ++r) {
        std::string l = "line " + std::to_string(r + 1) + " ";
        while (static_cast<int>(l.size()) < screen::columns - 1)
            l += static_cast<char>('a' + (l.size() + r) % 26);
        lines[r] = l + "|";
    }
    screen::scrcursor.setrow(screen::rows - 1);
    screen::scrcursor.setcolumn(screen::columns);
    screen::changed();
}

// Whether the memo shows the character at (line, column) whole, and the caret after it.
bool inview(const screenmemo& memo, int line, int column)
{
    QTextCursor c(memo.document()->findBlockByNumber(line));
    c.setPosition(c.position() + column);
    const QRect before = memo.cursorRect(c);
    c.movePosition(QTextCursor::NextCharacter);
    const QRect after = memo.cursorRect(c);
    const QRect shown = memo.viewport()->rect();
    return shown.contains(before) && shown.contains(after);
}

bool wholescreeninview(const screenmemo& memo)
{
    return memo.horizontalScrollBar()->maximum() == 0 && memo.verticalScrollBar()->maximum() == 0 &&
           inview(memo, 0, 0) && inview(memo, 0, screen::columns - 1) && inview(memo, screen::rows - 1, 0) &&
           inview(memo, screen::rows - 1, screen::columns - 1);
}

// A key with Ctrl, delivered as the window system delivers it: Ctrl, the key, both released.
void ctrlkey(QWidget* window, Qt::Key key, const QString& text, Qt::KeyboardModifiers more = {})
{
    QWindow* w = window->windowHandle();
    using qwsi = QWindowSystemInterface;
    const Qt::KeyboardModifiers mods = Qt::ControlModifier | more;
    qwsi::handleKeyEvent<qwsi::SynchronousDelivery>(w, QEvent::KeyPress, Qt::Key_Control, Qt::ControlModifier);
    qwsi::handleKeyEvent<qwsi::SynchronousDelivery>(w, QEvent::KeyPress, key, mods, text);
    qwsi::handleKeyEvent<qwsi::SynchronousDelivery>(w, QEvent::KeyRelease, key, mods, text);
    qwsi::handleKeyEvent<qwsi::SynchronousDelivery>(w, QEvent::KeyRelease, Qt::Key_Control, Qt::NoModifier);
}

struct ScreenView : startfolder {
    void SetUp() override
    {
        startfolder::SetUp();
        look::reset();
        view::reset();
        userinput::reset();
    }
    void TearDown() override
    {
        look::reset();
        view::reset();
    }

    static void showactive(TForm1& f)
    {
        f.show();
        f.activateWindow();
        for (int i = 0; i < 100 && QApplication::activeWindow() != &f; ++i)
            messages::waitfor(5);
        ASSERT_EQ(QApplication::activeWindow(), &f);
    }
    static double basepoints() { return QFontDatabase::systemFont(QFontDatabase::FixedFont).pointSizeF(); }
};

TEST_F(ScreenView, AtStartTheWindowHoldsTheWholeScreenAndStaysOnTheDesk)
{
    const desk large(QSize(1920, 1080));
    TForm1 f("/x/vandrel");
    fillscreen();
    showactive(f);
    EXPECT_DOUBLE_EQ(f.printmemo->font().pointSizeF(), basepoints());
    EXPECT_TRUE(wholescreeninview(*f.printmemo));
    EXPECT_EQ(f.printmemo->size(), f.printmemo->sizeHint());
    EXPECT_TRUE(QGuiApplication::primaryScreen()->availableGeometry().contains(f.frameGeometry()));
    // The user may make it larger or smaller.
    EXPECT_LT(f.minimumSizeHint().width(), f.width());
    EXPECT_GT(f.maximumWidth(), f.width());
}

TEST_F(ScreenView, TheWindowFollowsTheZoomWhereTheDeskHasRoomElseScrollBarsShowTheRest)
{
    const desk small(QSize(800, 600));
    TForm1 f("/x/vandrel");
    fillscreen();
    showactive(f);
    ASSERT_TRUE(wholescreeninview(*f.printmemo));
    const QSize normal = f.size();

    f.zoominitem->trigger();
    f.zoominitem->trigger();
    f.zoominitem->trigger();
    EXPECT_EQ(look::zoom, 200);
    EXPECT_DOUBLE_EQ(f.printmemo->font().pointSizeF(), 2 * basepoints());
    EXPECT_TRUE(QGuiApplication::primaryScreen()->availableGeometry().contains(f.frameGeometry()));
    EXPECT_GT(f.printmemo->horizontalScrollBar()->maximum(), 0);
    EXPECT_GT(f.printmemo->verticalScrollBar()->maximum(), 0);

    // Back at the normal size, the window shrinks to the whole screen again, without scroll bars.
    f.zoomresetitem->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(f.size(), normal);
    EXPECT_TRUE(wholescreeninview(*f.printmemo));
}

TEST_F(ScreenView, ZoomKeysDuringARunNeverReachTheProgram)
{
    TForm1 f("/x/vandrel");
    showactive(f);
    struct row {
        Qt::Key key;
        const char* text;
        Qt::KeyboardModifiers more;
        int zoom;
    };
    const row rows[] = {{Qt::Key_Plus, "+", {}, 125},
                        {Qt::Key_Equal, "=", {}, 150},
                        {Qt::Key_Plus, "+", Qt::KeypadModifier, 200},
                        {Qt::Key_Minus, "-", {}, 150},
                        {Qt::Key_Minus, "-", Qt::KeypadModifier, 125},
                        {Qt::Key_0, "0", {}, 100}};
    bool available = false;
    session::program = [&] {
        available = f.zoominitem->isEnabled() && f.zoomoutitem->isEnabled() && f.zoomresetitem->isEnabled() &&
                    f.highcontrastitem->isEnabled();
        for (const row& r : rows) {
            ctrlkey(&f, r.key, r.text, r.more);
            EXPECT_EQ(look::zoom, r.zoom) << r.text;
            EXPECT_EQ(keybuffer, "") << r.text;
        }
    };
    f.StartsubmenuClick();
    EXPECT_TRUE(available);
    // Without its shortcut the key would have reached the program.
    ctrlkey(&f, Qt::Key_Asterisk, "*");
    EXPECT_EQ(keybuffer, "*");
}

TEST_F(ScreenView, HighContrastAndZoomAreStoredAndComeBackAtTheNextStart)
{
    {
        TForm1 f("/x/vandrel");
        EXPECT_FALSE(f.highcontrastitem->isChecked());
        EXPECT_EQ(f.highcontrastitem->text(), QString::fromUtf8("Vysoký &kontrast"));
        f.zoominitem->trigger();
        f.highcontrastitem->trigger();
        EXPECT_TRUE(look::contrast);
        const QPalette p = f.printmemo->palette();
        EXPECT_EQ(p.color(QPalette::Base), QColor(Qt::black));
        EXPECT_EQ(p.color(QPalette::Text), QColor(Qt::white));
        EXPECT_GE(f.printmemo->cursorWidth(), 3);
    }
    look::reset();
    view::reset();
    TForm1 again("/x/vandrel");
    EXPECT_EQ(look::zoom, 125);
    EXPECT_TRUE(again.highcontrastitem->isChecked());
    EXPECT_DOUBLE_EQ(again.printmemo->font().pointSizeF(), 1.25 * basepoints());
    EXPECT_EQ(again.printmemo->palette().color(QPalette::Base), QColor(Qt::black));

    again.highcontrastitem->trigger();
    EXPECT_EQ(again.printmemo->palette().color(QPalette::Base), QApplication::palette().color(QPalette::Base));
}

TEST_F(ScreenView, ScreenshotsShowTheWholeScreenAtNormalSizeAndAtTwice)
{
    const desk large(QSize(2560, 1600));
    TForm1 f("/x/vandrel");
    fillscreen();
    showactive(f);
    for (int zoom : {100, 200}) {
        look::set(zoom, false);
        QCoreApplication::processEvents();
        EXPECT_TRUE(wholescreeninview(*f.printmemo)) << zoom;
        const QPixmap shot = f.grab();
        const fs::path file = dir / ("screen-" + std::to_string(zoom) + ".png");
        ASSERT_TRUE(shot.save(QString::fromStdString(file.string())));
        std::cout << "screenshot at " << zoom << " %: " << shot.width() << " x " << shot.height() << ", window "
                  << f.width() << " x " << f.height() << ", " << file.string() << "\n";
    }
}

TEST(CaretBlink, StopsWhileTheUserRestsAndBlinksAgainOnAKey)
{
    const auto messages = [] { messages::waitfor(5); };
    QStyleHints* hints = QGuiApplication::styleHints();
    const int flash = hints->cursorFlashTime();
    ASSERT_GT(flash, 0);
    QLineEdit edit;
    edit.show();
    {
        caretblink caret(std::chrono::milliseconds(30));
        ASSERT_TRUE(eventually([&] { return hints->cursorFlashTime() == 0; }, messages));
        QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
        QApplication::sendEvent(&edit, &key);
        EXPECT_EQ(hints->cursorFlashTime(), flash);
        EXPECT_TRUE(eventually([&] { return hints->cursorFlashTime() == 0; }, messages));
    }
    EXPECT_EQ(hints->cursorFlashTime(), flash);
}

}  // namespace
