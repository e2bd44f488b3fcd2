// SPDX-License-Identifier: GPL-3.0-or-later
// The voice list and the two settings dialogs of the desktop, over a fake engine and voice.
#include "fakedevice.h"

#include "app/mainwindow.h"
#include "device/settings.h"
#include "runtime/sound.h"
#include "dialogs/voicedialog.h"
#include "dialogs/soundsdialog.h"
#include "speech/service.h"
#include "speech/ttsvar.h"
#include "speech/voicechoice.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QSlider>
#include <QTimer>

#include <gtest/gtest.h>


using sound::sndvolume;
using speech::voiceallowed;
using speech::voiceready;

namespace {

struct VoiceDialogs : fakedevice {
    QTimer dismisser;
    std::unique_ptr<TForm1> form1;
    std::unique_ptr<TForm4> form4;
    std::unique_ptr<TForm5> form5;

    void SetUp() override
    {
        fakedevice::SetUp();
        QObject::connect(&dismisser, &QTimer::timeout, [] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                box->accept();
        });
        dismisser.start(5);
        fakelater = [](int ms, std::function<void()> work) { QTimer::singleShot(ms, std::move(work)); };
    }

    // Starts the program's windows as start-up does, over the fakes.
    void start(const std::string& ini = "")
    {
        registerfakes(ini);
        form1 = std::make_unique<TForm1>("/x/vandrel");
        Form1 = form1.get();
        form4 = std::make_unique<TForm4>(form1.get());
        session::makevoices();
        form5 = std::make_unique<TForm5>(form1.get());
        log.calls.clear();
    }

    void TearDown() override
    {
        form5.reset();
        form4.reset();
        session::closevoices();
        form1.reset();
        fakedevice::TearDown();
    }

    // Runs action once dialog is shown and active.
    static void whenshown(QDialog* dialog, std::function<void()> action)
    {
        auto* t = new QTimer(dialog);
        QObject::connect(t, &QTimer::timeout, [=] {
            if (dialog->isVisible() && QApplication::activeModalWidget() == dialog) {
                t->stop();
                t->deleteLater();
                action();
            }
        });
        t->start(5);
    }
    static void press(QWidget* w, Qt::Key key)
    {
        QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(w, &down);
        QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier);
        QApplication::sendEvent(w, &up);
    }
};

TEST_F(VoiceDialogs, ListChoosesJakubElseTheFirstAndIsFilledOnce)
{
    struct row {
        std::vector<std::string> modes;
        int chosen;
    };
    for (const row& r : {row{{"Anna", "Jakub", "Petr"}, 1}, row{{"Anna", "jakub", "Jakub "}, 0}}) {
        modes = r.modes;
        start();
        EXPECT_EQ(Form4->voicelist->count(), 3);
        EXPECT_EQ(Form4->voicelist->currentRow(), r.chosen);
        ASSERT_TRUE(ttsmodeinfo);
        EXPECT_EQ(ttsmodeinfo->gModeID[0], r.chosen + 1);
        listvoices();
        EXPECT_EQ(Form4->voicelist->count(), 3);
        form5.reset();
        form4.reset();
        form1.reset();
    }
    // Choosing the third walks the enumerator three modes from its start.
    start();
    Form4->voicelist->setCurrentRow(2);
    EXPECT_EQ(log.calls, (std::vector<std::string>{"Reset", "Next", "Next", "Next"}));
    EXPECT_EQ(ttsmodeinfo->gModeID[0], 3);
}

TEST_F(VoiceDialogs, SelectvoiceGivesTheSlidersTheEngineRanges)
{
    start();
    engine->speed = {50, 250, 120};
    engine->pitch.notimpl = true;
    voicechoice::setmaximum(voicechoice::pitch, 7);
    voicechoice::setminimum(voicechoice::pitch, 3);
    voicechoice::setvalue(voicechoice::pitch, 5);
    log.calls.clear();
    selectvoice();
    EXPECT_TRUE(voiceready);
    EXPECT_EQ(Form4->speedtb->minimum(), 50);
    EXPECT_EQ(Form4->speedtb->maximum(), 250);
    EXPECT_EQ(Form4->speedtb->value(), 120);
    EXPECT_EQ(Form4->speedtb->tickInterval(), 20);
    // E_NOTIMPL: the slider keeps its range and position, but is enabled.
    EXPECT_EQ(Form4->pitchtb->minimum(), 3);
    EXPECT_EQ(Form4->pitchtb->maximum(), 7);
    EXPECT_EQ(Form4->pitchtb->value(), 5);
    for (QWidget* w : std::initializer_list<QWidget*>{Form4->pitchtb, Form4->pitchstatic, Form4->speedtb,
                                                      Form4->speedstatic, Form4->volumetb, Form4->volumestatic})
        EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_EQ(Form4->volumetb->maximum(), 255);
    EXPECT_EQ(Form4->volumetb->value(), 255);
    EXPECT_EQ(log.calls.back(), "Register");

    log.calls.clear();
    Form4->volumetb->setValue(200);
    EXPECT_EQ(log.calls, (std::vector<std::string>{"AudioReset", "Inject \\Vol=51200\\"}));
    // Selecting again gives up the old mode's registration first.
    log.calls.clear();
    selectvoice();
    EXPECT_EQ(log.calls.front(), "UnRegister");
}

TEST_F(VoiceDialogs, VoiceDialogTalksAndStoresTheVoiceChosenWithEnter)
{
    start("[voice]\nvoiceallowed=1\n");
    whenshown(Form4, [] {
        QTimer::singleShot(50, [] {
            Form4->voicelist->setCurrentRow(2);
            press(Form4->voicelist, Qt::Key_Return);
        });
    });
    session::VoicesubmenuClick();
    std::vector<std::string> said;
    for (const auto& l : traced("speak"))
        said.push_back(l.substr(l.find("\"text\":") + 8, l.size() - l.find("\"text\":") - 10));
    // The dialog's name, the list once, the voice chosen, then message 19 with the new voice.
    EXPECT_EQ(said, (std::vector<std::string>{"Nastavení hlasu", "&Hlasy Jakub", "Petr", "Hlas vybrán."}));
    EXPECT_NE(ini().find("person=Petr"), std::string::npos);
    EXPECT_EQ(engine->selected->name(), "Petr");
}

TEST_F(VoiceDialogs, VoiceMenuSaysMessage18WhenTheVoiceIsOff)
{
    start("[voice]\nvoiceallowed=0\n");
    bool shown = false;
    whenshown(Form4, [&] { shown = true; Form4->reject(); });
    session::VoicesubmenuClick();
    EXPECT_FALSE(shown);
    ASSERT_EQ(traced("message").size(), 1u);
    EXPECT_NE(traced("message")[0].find("není povoleno"), std::string::npos);
}

TEST_F(VoiceDialogs, SoundsDialogRoundsTheVolumeAndRefusesAVoiceWithoutEngine)
{
    withengine = false;
    start("[voice]\nvoiceallowed=0\n[sounds]\nsndvolume=-2050\n");
    whenshown(Form5, [] { Form5->reject(); });
    session::soundssubmenuClick();
    EXPECT_EQ(Form5->sndvoltrackbar->value(), 79);
    EXPECT_EQ(sndvolume, -2100);

    whenshown(Form5, [] {
        Form5->voicecheckbox->setChecked(true);
        Form5->accept();
    });
    session::soundssubmenuClick();
    EXPECT_FALSE(voiceallowed);
    ASSERT_EQ(traced("message").size(), 1u);
    EXPECT_NE(traced("message")[0].find("hlasy nejsou k dispozici"), std::string::npos);
    EXPECT_NE(ini().find("voiceallowed=0"), std::string::npos);
    EXPECT_NE(ini().find("sndvolume=-2100"), std::string::npos);
}

}  // namespace
