// SPDX-License-Identifier: GPL-3.0-or-later
#include "screenreview.h"

#include "text/resourcelocalizer.h"

#include "device/boxes.h"
#include "desktop/qtkeys.h"
#include "platform/messages.h"
#include "desktop/qtext.h"
#include "runtime/screen.h"
#include "speech/service.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QPushButton>
#include <QVBoxLayout>

using speech::voiceready;

TForm6* Form6 = nullptr;

namespace {

// A screen line as the memo shows it: one character per byte, control characters (a line break
// among them would split the line) shown as blanks. The readings take the bytes themselves.
QString shown(const std::string& line)
{
    QString s = qtext(line);
    for (QChar& c : s)
        if (c.unicode() < 32)
            c = u' ';
    return s;
}

}  // namespace

TForm6::TForm6(QWidget* parent) : QDialog(parent)
{
    setObjectName("Form6");
    setModal(true);
    setGeometry(242, 119, 511, 381);

    // The copy's lines and the empty line after its last break.
    virtualscrmemo = new screentext(screen::columns, screen::rows + 1, this);
    virtualscrmemo->setObjectName("virtualscrmemo");
    // Read-only, yet the arrow keys move a caret through it.
    virtualscrmemo->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    virtualscrmemo->installEventFilter(this);

    closebitbtn = new QPushButton(this);
    closebitbtn->setObjectName("closebitbtn");
    // As wide as the design's button at least, and as large as its caption needs.
    closebitbtn->setMinimumWidth(75);
    closebitbtn->setDefault(true);
    closebitbtn->setFocusPolicy(Qt::NoFocus);
    connect(closebitbtn, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 11);
    layout->setSpacing(11);
    layout->addWidget(virtualscrmemo);
    layout->addWidget(closebitbtn, 0, Qt::AlignHCenter);
    // The zoom keys work here too, and the copy follows them.
    view::addzoomkeys(this, [this] { showview(); });
    // A key pressed while a reading is spoken cuts it off at once.
    keyturns.onhold = [] { cutoff(devicewindow::review); };

    FormCreate();
}

void TForm6::FormCreate()
{
    setWindowTitle(qtext(message(26)));
    closebitbtn->setText(qtext(message(17)));
    // A screen reader beside the program names the controls by the same captions.
    setAccessibleName(withoutaccesskey(windowTitle()));
    virtualscrmemo->setAccessibleName(withoutaccesskey(windowTitle()));
    closebitbtn->setAccessibleName(withoutaccesskey(closebitbtn->text()));
}

void TForm6::showcopy()
{
    QString text;
    for (const std::string& line : screenreview::copy.lines())
        text += shown(line) + u'\n';
    virtualscrmemo->setPlainText(text);
    virtualscrmemo->moveCursor(QTextCursor::Start);
}

void TForm6::showcaret()
{
    const screencopy& copy = screenreview::copy;
    const std::size_t line = copy.lineof(screenreview::caret);
    QTextCursor c(virtualscrmemo->document()->findBlockByNumber(static_cast<int>(line)));
    c.setPosition(c.position() + static_cast<int>(screenreview::caret - copy.linestart(line)));
    virtualscrmemo->setTextCursor(c);
    virtualscrmemo->ensureCursorVisible();
}

void TForm6::takecaret()
{
    const QTextCursor c = virtualscrmemo->textCursor();
    const std::size_t at = screenreview::copy.linestart(static_cast<std::size_t>(c.blockNumber())) +
                           static_cast<std::size_t>(c.positionInBlock());
    if (at != screenreview::caret)
        reviewsync(at);
}

void TForm6::showview()
{
    virtualscrmemo->setview(look::zoom, look::contrast);
    view::place(*this, sizeHint());
    virtualscrmemo->ensureCursorVisible();
}

bool TForm6::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != virtualscrmemo || (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease))
        return QDialog::eventFilter(watched, event);
    auto* k = static_cast<QKeyEvent*>(event);
    return keyturns.filter(watched, k, [&] {
        if (!keys::track(k))
            return false;
        const int code = keys::code(k);
        const int mods = keys::modifiers(k);
        if (k->type() == QEvent::KeyRelease) {
            takecaret();
            guarded([&] { virtualscrmemoKeyUp(code, mods & keys::ctrldown); });
            return false;
        }
        guarded([&] { virtualscrmemoKeyDown(code); });
        // Closes whatever speech did.
        if (code == keys::escape) {
            reject();
            return true;
        }
        // Enter stays in the memo, as in any read-only text.
        if (code == keys::enter)
            return true;
        if (!reviewmoves(code, mods))
            return false;
        takecaret();
        movereview(code, mods);
        showcaret();
        return true;
    });
}

void TForm6::present()
{
    // The window it is opened from: the modal dialog it opens over, else the active window. The
    // activation of a window just shown may still be on its way, so the main window, which owns
    // the review, stands in.
    owner = QApplication::activeModalWidget();
    if (!owner)
        owner = QApplication::activeWindow();
    if (!owner)
        owner = parentWidget();
    virtualscrmemo->setFocus();
    showcopy();
    showview();
}

void TForm6::runmodal()
{
    // Every way of closing the window (Escape, the close button, the window's close box) cancels.
    exec();
}

void TForm6::giveback()
{
    // The keys go back to the window the review was opened from, also where no window manager
    // hands the activation back.
    if (owner && owner->isVisible())
        owner->activateWindow();
}

void openvirtualscreen()
{
    if (Form6)
        openreview(*Form6);
    else if (!reviewforbidden())
        reviewopened();
}
