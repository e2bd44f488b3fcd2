// SPDX-License-Identifier: GPL-3.0-or-later
// Beside a screen reader: what the screen memo announces, which keys are kept from the screen
// reader, the check items' and dialogs' states, and the stored way of sharing the speaking.
#include "startfolder.h"

#include "app/aboutbox.h"
#include "app/accessibles.h"
#include "app/mainwindow.h"
#include "app/screenmemo.h"
#include "device/settings.h"
#include "app/sharing.h"
#include "desktop/qtext.h"
#include "platform/screenreader.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <gtest/gtest.h>

#include <fstream>

using settings::settingsfile;

namespace {

// What the memo tells assistive technologies, one line per event.
std::vector<std::string> heard;

void capture(QAccessibleEvent* e)
{
    const auto where = [](int p) { return "@" + std::to_string(p); };
    switch (e->type()) {
    case QAccessible::TextInserted: {
        auto* t = static_cast<QAccessibleTextInsertEvent*>(e);
        heard.push_back("insert" + where(t->changePosition()) + " " + t->textInserted().toStdString());
        break;
    }
    case QAccessible::TextRemoved: {
        auto* t = static_cast<QAccessibleTextRemoveEvent*>(e);
        heard.push_back("remove" + where(t->changePosition()) + " " + std::to_string(t->textRemoved().size()));
        break;
    }
    case QAccessible::TextUpdated: {
        auto* t = static_cast<QAccessibleTextUpdateEvent*>(e);
        heard.push_back("update" + where(t->changePosition()) + " " + std::to_string(t->textRemoved().size()) +
                        " " + t->textInserted().toStdString());
        break;
    }
    case QAccessible::StateChanged:
        if (static_cast<QAccessibleStateChangeEvent*>(e)->changedStates().checked)
            heard.push_back("checked");
        break;
    default:
        break;
    }
}

// Assistive technology on, every event captured.
struct Listening : ::testing::Test {
    QAccessible::UpdateHandler previous = nullptr;
    void SetUp() override
    {
        installaccessibles();
        installscreenmemoaccessible();
        // As when a screen reader asks: the platform's accessibility is switched on.
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
        previous = QAccessible::installUpdateHandler(capture);
        heard.clear();
    }
    void TearDown() override
    {
        QAccessible::installUpdateHandler(previous);
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(false);
        screenreader::reset();
    }
};

std::string padded(const std::string& s)
{
    return s + std::string(80 - s.size(), ' ');
}

TEST_F(Listening, AMemoPrintIsTheTextItWroteAndAScrollTheRemovalOfTheTopLine)
{
    screenmemo memo;
    std::vector<std::string> lines(24);
    memo.show(lines, 0, 0);
    heard.clear();

    // A line written at the top: one insertion of its text, the caret at the end of its words.
    lines[0] = padded("kvelt1");
    memo.show(lines, 1, 0);
    EXPECT_EQ(heard, std::vector<std::string>{"insert@0 " + lines[0]});
    EXPECT_EQ(memo.textCursor().position(), 6);

    // Text added after it on the next line (PRINT with ;): the caret at the output position.
    heard.clear();
    lines[1] = padded("ab");
    memo.show(lines, 1, 2);
    EXPECT_EQ(heard, std::vector<std::string>{"insert@81 " + lines[1]});
    EXPECT_EQ(memo.textCursor().position(), 83);
    heard.clear();
    lines[1] = padded("abcd");
    memo.show(lines, 1, 4);
    EXPECT_EQ(heard, std::vector<std::string>{"update@83 2 cd"});

    // A full screen scrolls by one line: the top line goes, an empty one comes below, and the
    // line written there is inserted.
    for (int i = 0; i < 24; ++i)
        lines[i] = padded("line " + std::to_string(i));
    memo.show(lines, 23, 0);
    heard.clear();
    lines.erase(lines.begin());
    lines.push_back(padded("new"));
    memo.show(lines, 23, 3);
    ASSERT_EQ(heard.size(), 3u);
    EXPECT_EQ(heard[0], "remove@0 81");
    EXPECT_EQ(heard[1].substr(0, 7), "insert@");
    EXPECT_EQ(heard[2], "insert@" + std::to_string(23 * 81) + " " + lines[23]);
    QStringList all;
    for (const auto& l : lines)
        all << qtext(l);
    EXPECT_EQ(memo.toPlainText(), all.join('\n'));
    EXPECT_EQ(memo.textCursor().position(), 23 * 81 + 3);
}

TEST_F(Listening, TheMemoIsReadOnlyTextOrATerminalWhenTheScreenReaderSpeaks)
{
    screenmemo memo;
    memo.setReadOnly(true);
    memo.show(std::vector<std::string>(24, padded("x")), 0, 1);
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(&memo);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->role(), QAccessible::EditableText);
    EXPECT_TRUE(a->state().readOnly);
    EXPECT_TRUE(a->state().multiLine);
    ASSERT_NE(a->textInterface(), nullptr);
    EXPECT_EQ(a->textInterface()->characterCount(), 24 * 81 - 1);
    EXPECT_EQ(a->textInterface()->cursorPosition(), 1);
    EXPECT_EQ(a->textInterface()->text(0, 3), "x  ");
    screenreader::running = true;
    screenreader::mode = screenreader::sharing::readerspeaks;
    EXPECT_EQ(a->role(), QAccessible::Terminal);
    // Chosen from the menu: a new object takes the memo's place, so that a screen reader, which
    // keeps the role it read of an object, reads the new role.
    const QAccessible::Id before = QAccessible::uniqueId(a);
    screenmemoroleschanged(&memo);
    QAccessibleInterface* now = QAccessible::queryAccessibleInterface(&memo);
    ASSERT_NE(now, nullptr);
    EXPECT_NE(QAccessible::uniqueId(now), before);
    EXPECT_EQ(now->role(), QAccessible::Terminal);
}

TEST_F(Listening, AReaderThatReadsEverythingReadsThePrintedTextsWithTheirWordsWhole)
{
    screenmemo memo;
    memo.QWidget::show();
    QApplication::setActiveWindow(&memo);
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(&memo);
    ASSERT_NE(a, nullptr);
    QAccessibleTextInterface* t = a->textInterface();
    ASSERT_NE(t, nullptr);
    const std::string longline(85, 'w');
    std::vector<std::string> lines(24);
    lines[0] = padded("shared");
    memo.show(lines, 1, 0);
    memo.told("shared", 0);
    EXPECT_EQ(t->text(0, 6), "shared") << "the screen's text in the shared mode";

    screenreader::running = true;
    screenreader::mode = screenreader::sharing::readerspeaks;
    heard.clear();
    // The screen wraps a long line and scrolls; the reader is told each text once, whole, and
    // neither a blank line nor blanks alone.
    memo.told(QString::fromStdString(longline), 0);
    memo.told(" ", 0);
    memo.told("nelze", 1);
    memo.told(" ", 1);
    memo.told("vzit", 2);
    memo.told("dopis.", 0);
    const std::vector<std::string> told = {"insert@7 " + longline + "\n", "insert@93 nelze\n", "insert@99 vzit ",
                                           "insert@104 dopis."};
    EXPECT_EQ(heard, told);
    EXPECT_EQ(t->text(0, t->characterCount()).toStdString(), "shared\n" + longline + "\nnelze vzit dopis.\n");
    // While the program prints, the caret stands after the last break; once it has stopped, at
    // the end of the last line's words, where a screen reader reads that line.
    EXPECT_EQ(t->cursorPosition(), t->characterCount());
    memo.waits();
    EXPECT_EQ(t->cursorPosition(), t->characterCount() - 1);
    int start = 0, end = 0;
    EXPECT_EQ(t->textAtOffset(t->cursorPosition(), QAccessible::LineBoundary, &start, &end), "nelze vzit dopis.\n");
    EXPECT_EQ(start, 93);
    // The program going on after an entry: the caret after the last break again, so that the
    // line already heard is not read again as the memo takes the focus back.
    memo.goeson();
    EXPECT_EQ(t->cursorPosition(), t->characterCount());
    memo.waits();
    EXPECT_EQ(t->cursorPosition(), t->characterCount() - 1);
    // What the screen's text control says of the screen is not for this reader; the memo's own
    // events are.
    QAccessibleTextInsertEvent screenline(&memo, 0, "x");
    EXPECT_TRUE(screenmemonoise(&screenline));
    QAccessibleEvent focus(&memo, QAccessible::Focus);
    EXPECT_FALSE(screenmemonoise(&focus));
    screenreader::mode = screenreader::sharing::shared;
    EXPECT_FALSE(screenmemonoise(&screenline));
}

TEST_F(Listening, TextPrintedBehindAnotherWindowIsKeptForTheReaderThatReadsEverything)
{
    // The memo's window is not active, as while the data-entry dialog closes and reopens.
    screenmemo memo;
    memo.told("shared", 0);
    EXPECT_EQ(memo.takeunheard().toStdString(), "") << "the program speaks it in the shared mode";

    screenreader::running = true;
    screenreader::mode = screenreader::sharing::readerspeaks;
    memo.told("nelze", 1);
    memo.told(" vzit", 0);
    memo.told("tento dopis.", 0);
    EXPECT_EQ(memo.printed().toStdString(), "shared\n") << "held while another window has the focus";
    EXPECT_EQ(memo.takeunheard().toStdString(), "nelze vzit\ntento dopis.");
    EXPECT_EQ(memo.takeunheard().toStdString(), "") << "told once";
    EXPECT_EQ(memo.printed().toStdString(), "shared\nnelze vzit\ntento dopis.\n");

    // Held until the memo has the focus again, when it comes back before the entry does.
    memo.told("jsi v lese.", 0);
    heard.clear();
    QFocusEvent back(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(&memo, &back);
    EXPECT_EQ(heard, std::vector<std::string>{"insert@31 jsi v lese.\n"});
    EXPECT_EQ(memo.takeunheard().toStdString(), "");
}

TEST_F(Listening, CheckItemsAreCheckableAndSayWhenTheyChange)
{
    QMenu menu;
    QAction* item = menu.addAction("&Braille keyboard");
    item->setCheckable(true);
    QObject::connect(item, &QAction::toggled, [item] { checkedchanged(item); });
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(item);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->text(QAccessible::Name), "Braille keyboard");
    EXPECT_TRUE(a->state().checkable);
    EXPECT_FALSE(a->state().checked);
    item->setChecked(true);
    EXPECT_TRUE(a->state().checked);
    EXPECT_EQ(heard, std::vector<std::string>{"checked"});
}

TEST_F(Listening, TheProgramsDialogsAreModalWhileShownSo)
{
    TAboutbox about;
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(&about);
    ASSERT_NE(a, nullptr);
    EXPECT_FALSE(a->state().modal);
    about.setWindowModality(Qt::ApplicationModal);
    EXPECT_TRUE(a->state().modal);
}

TEST(Sharing, KeysKeptFromTheScreenReader)
{
    struct row {
        int key;
        Qt::KeyboardModifiers mods;
        bool modifierdown, kept;
    };
    const row rows[] = {{Qt::Key_A, Qt::NoModifier, false, true},
                        {Qt::Key_A, Qt::ShiftModifier, false, true},
                        {Qt::Key_Return, Qt::NoModifier, false, true},
                        {Qt::Key_Left, Qt::NoModifier, false, true},
                        {Qt::Key_A, Qt::ControlModifier, false, false},
                        {Qt::Key_F4, Qt::AltModifier, false, false},
                        {Qt::Key_Insert, Qt::NoModifier, false, false},
                        {Qt::Key_CapsLock, Qt::NoModifier, false, false},
                        {Qt::Key_H, Qt::NoModifier, true, false}};
    for (const row& r : rows) {
        const QKeyEvent k(QEvent::KeyPress, r.key, r.mods);
        EXPECT_EQ(keptfromscreenreader(&k, r.modifierdown), r.kept) << r.key;
    }
}

TEST(Sharing, KeysQueuedForAClosedMenuGoToTheFocus)
{
    QWidget window;
    auto* field = new QLineEdit(&window);
    window.show();
    QApplication::setActiveWindow(&window);
    field->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), field);
    QMenu menu;
    const QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    const QKeyEvent release(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
    const QKeyEvent other(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
    // The release of the key that closed the menu stays with it; a press and its release go on.
    EXPECT_EQ(strayfrommenu(&menu, &other), nullptr);
    EXPECT_EQ(strayfrommenu(&menu, &press), field);
    EXPECT_EQ(strayfrommenu(&menu, &release), field);
    EXPECT_EQ(strayfrommenu(&menu, &release), nullptr);
    // Keys for an open menu, or for any other widget, go where they were sent.
    EXPECT_EQ(strayfrommenu(&window, &press), nullptr);
    menu.addAction("item");
    menu.popup({0, 0});
    EXPECT_EQ(strayfrommenu(&menu, &press), nullptr);
    menu.hide();
}

TEST(AccessibleNames, CaptionsWithoutTheirAccessKeys)
{
    const std::pair<const char*, const char*> cases[] = {
        {"U&končit program", "Ukončit program"}, {"&Ok", "Ok"}, {"Rock && roll", "Rock & roll"},
        {"no key", "no key"}, {"end&", "end"}};
    for (auto [caption, name] : cases)
        EXPECT_EQ(withoutaccesskey(QString::fromUtf8(caption)), QString::fromUtf8(name)) << caption;
}

struct SharingSetting : startfolder {
    void TearDown() override { screenreader::reset(); }
};

TEST_F(SharingSetting, TheMemoIsNamedAndTheChoiceIsStored)
{
    {
        TForm1 f("/x/vandrel");
        EXPECT_EQ(f.printmemo->accessibleName(), "Obrazovka");
        EXPECT_EQ(f.screenreadermenu->title(), QString::fromUtf8("Čtečka &obrazovky"));
        EXPECT_TRUE(f.sharingitems[0]->isChecked());
        f.sharingitems[1]->trigger();
        EXPECT_EQ(screenreader::mode, screenreader::sharing::readerspeaks);
    }
    screenreader::reset();
    TForm1 again("/x/vandrel");
    EXPECT_TRUE(again.sharingitems[1]->isChecked());
    EXPECT_EQ(screenreader::mode, screenreader::sharing::readerspeaks);
}

TEST_F(SharingSetting, AStoredValueOutOfRangeGivesTheSharedMode)
{
    for (const char* value : {"3", "-1", "many"}) {
        std::ofstream(settingsfile) << "[screenreader]\nmode=" << value << "\n";
        screenreader::mode = screenreader::sharing::alone;
        loadscreenreadersettings();
        EXPECT_EQ(screenreader::mode, screenreader::sharing::shared) << value;
    }
}

}  // namespace
