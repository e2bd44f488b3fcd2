// SPDX-License-Identifier: GPL-3.0-or-later
#include "entrydialog.h"

#include "device/boxes.h"
#include "shell/view.h"
#include "desktop/qtkeys.h"
#include "desktop/qtext.h"
#include "platform/screenreader.h"
#include "review/screenreview.h"
#include "text/resourcelocalizer.h"
#include "speech/service.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

TForm2* Form2 = nullptr;

// The edit box: its key presses go through the dialog's handlers around its own handling.
class echoedit : public QLineEdit {
public:
    explicit echoedit(TForm2* form) : QLineEdit(form), form(form) {}

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        form->keypressed(event, [&] { QLineEdit::keyPressEvent(event); });
    }

private:
    TForm2* form;
};

TForm2::TForm2(QWidget* parent) : QDialog(parent)
{
    setObjectName("Form2");
    setModal(true);
    inputedit = new echoedit(this);
    inputedit->setObjectName("inputedit");
    Enterbitbtn = new QPushButton(this);
    Enterbitbtn->setObjectName("Enterbitbtn");
    Enterbitbtn->setDefault(true);
    exitprogrambtn = new QPushButton(this);
    exitprogrambtn->setObjectName("exitprogrambtn");
    exitprogrambtn->setAutoDefault(false);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Enterbitbtn);
    buttons->addWidget(exitprogrambtn);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(inputedit);
    layout->addLayout(buttons);
    setTabOrder(inputedit, Enterbitbtn);
    setTabOrder(Enterbitbtn, exitprogrambtn);

    for (QWidget* w : {static_cast<QWidget*>(inputedit), static_cast<QWidget*>(Enterbitbtn),
                       static_cast<QWidget*>(exitprogrambtn)})
        w->installEventFilter(this);
    connect(Enterbitbtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(exitprogrambtn, &QPushButton::clicked, this, [this] { exitprogrambtnClick(); });
    // A key typed while an echo is spoken cuts it off at once, as every key does.
    keyturns.onhold = [] { cutoff(devicewindow::entry); };
    // The program waits here most of the time: the screen behind zooms from here too.
    view::addzoomkeys(this, [this] { showview(); });
    FormCreate();
}

void TForm2::FormCreate()
{
    setWindowTitle(qtext(message(23)));
    Enterbitbtn->setText(qtext(message(7)));
    exitprogrambtn->setText(qtext(message(45)));
    entrydialog::dlgprefix.clear();
    // A screen reader beside the program names the controls by the same captions.
    setAccessibleName(withoutaccesskey(windowTitle()));
    inputedit->setAccessibleName(withoutaccesskey(windowTitle()));
    Enterbitbtn->setAccessibleName(withoutaccesskey(Enterbitbtn->text()));
    exitprogrambtn->setAccessibleName(withoutaccesskey(exitprogrambtn->text()));
}

bool TForm2::eventFilter(QObject* watched, QEvent* event)
{
    const auto type = event->type();
    if (type == QEvent::FocusIn) {
        if (watched != activecontrol) {
            activecontrol = watched;
            if (watched == inputedit) {
                takeentry();
                guarded([] { inputeditEnter(); });
            }
            else if (watched == Enterbitbtn)
                guarded([this] { EnterbitbtnEnter(); });
            else
                guarded([this] { exitprogrambtnEnter(); });
        }
        return false;
    }
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease)
        return QDialog::eventFilter(watched, event);
    // After Enter the entry is final: keys typed while the dialog closes (queued behind the
    // Enter, or held while it was handled) belong to what comes next, as if typed a moment later.
    if (!isVisible() && parentWidget()) {
        if (QWidget* next = keyboardafter(this); next && next->window() != this)
            QCoreApplication::sendEvent(next, event);
        return true;
    }
    auto* k = static_cast<QKeyEvent*>(event);
    return keyturns.filter(watched, k, [&] {
        // Every control feeds the key state, so a key released after the focus moved is up again.
        if (keys::track(k) && type == QEvent::KeyRelease && watched == inputedit) {
            takeentry();
            guarded([&] { inputeditKeyUp(keys::code(k), keys::modifiers(k)); });
            showentry();
        }
        return false;
    });
}

void TForm2::keypressed(QKeyEvent* event, const std::function<void()>& edit)
{
    takeentry();
    // An edit of the edit box's own (a selection, the clipboard) becomes the entry's.
    auto ownedit = [&] {
        edit();
        takeentry();
    };
    // With a selection in the edit box, every edit is the edit box's own.
    entrykeydown(keys::code(event), keys::modifiers(event), cptext(event->text()), *this, ownedit,
                 [&](const std::function<void()>& step) { guarded(step); }, inputedit->hasSelectedText());
    showentry();
}

void TForm2::takeentry()
{
    entrysync(cptext(inputedit->text()), static_cast<std::size_t>(inputedit->cursorPosition()));
}

void TForm2::showentry()
{
    const QString shown = qtext(entrydialog::text);
    if (inputedit->text() != shown)
        inputedit->setText(shown);
    if (static_cast<std::size_t>(inputedit->cursorPosition()) != entrydialog::caret)
        inputedit->setCursorPosition(static_cast<int>(entrydialog::caret));
}

void TForm2::openreview()
{
    openvirtualscreen();
}

void TForm2::endprogram()
{
    emit exitprogram();
}

void TForm2::confirm()
{
    QDialog::accept();
}

void TForm2::EnterbitbtnEnter()
{
    buttonEnter(cptext(Enterbitbtn->text()));
}

void TForm2::exitprogrambtnEnter()
{
    buttonEnter(cptext(exitprogrambtn->text()));
}

void TForm2::exitprogrambtnClick()
{
    emit exitprogram();
}

void TForm2::FormClose()
{
    entryclosed();
    activecontrol = nullptr;
}

void TForm2::prepare()
{
    entryprepared();
    inputedit->clear();
    inputedit->setFocus();
    showview();
}

void TForm2::showview()
{
    inputedit->setFont(view::screenfont(look::zoom));
    inputedit->setPalette(view::screenpalette(look::contrast));
    // Room for a command of a few words at any zoom.
    constexpr int shownchars = 30;
    QSize size = sizeHint();
    const int editroom = QFontMetrics(inputedit->font()).horizontalAdvance(QString(shownchars, u'0')) +
                         size.width() - inputedit->sizeHint().width();
    size.setWidth(std::max(size.width(), editroom));
    view::placeoutside(*this, size, view::outputline());
}

bool TForm2::showmodal()
{
    const bool accepted = exec() == QDialog::Accepted;
    // The mouse may have edited the box since the last key.
    takeentry();
    return accepted;
}

std::string TForm2::text() const
{
    return entrydialog::text;
}

void TForm2::showEvent(QShowEvent* event)
{
    // A screen reader that reads everything names the dialog as it arrives; the field, named
    // the same, would only repeat it at each entry.
    inputedit->setAccessibleName(screenreader::speaksall() ? QString() : withoutaccesskey(windowTitle()));
    QDialog::showEvent(event);
    emit shown();
}

void TForm2::hideEvent(QHideEvent* event)
{
    QDialog::hideEvent(event);
    if (!event->spontaneous()) {
        FormClose();
        emit hidden();
    }
}
