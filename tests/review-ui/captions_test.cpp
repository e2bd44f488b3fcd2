// SPDX-License-Identifier: GPL-3.0-or-later
// Every dialog shows its captions whole, in each interface language, in the desktop's font and
// in a large one.
#include "windows.h"

#include "app/aboutbox.h"
#include "dialogs/soundsdialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include <fstream>

using settings::settingsfile;

namespace {

// The size a control needs to show its caption whole: its size hint (the caption measured in
// its font, with the style's room around it), but for a push button, whose hint asks a minimum
// width of its own, the caption's size and the button's margins and frame.
QSize needed(QWidget* w, const QString& caption)
{
    if (!qobject_cast<QPushButton*>(w))
        return qobject_cast<QGroupBox*>(w) ? w->minimumSizeHint() : w->sizeHint();
    const QStyle* style = w->style();
    const int around = style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, w) +
                       2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, w);
    return w->fontMetrics().size(Qt::TextShowMnemonic, caption) + QSize(around, around);
}

// Shows window as the program does and checks that each captioned control in it has the size
// its caption needs, inside what holds it.
void captionsfit(QDialog& window, const std::string& where)
{
    window.show();
    QCoreApplication::processEvents();
    for (QWidget* w : window.findChildren<QWidget*>()) {
        QString caption;
        if (auto* b = qobject_cast<QAbstractButton*>(w))
            caption = b->text();
        else if (auto* l = qobject_cast<QLabel*>(w))
            caption = l->text();
        else if (auto* g = qobject_cast<QGroupBox*>(w))
            caption = g->title();
        if (caption.isEmpty() || !w->isVisibleTo(&window))
            continue;
        const std::string what = where + ": " + caption.toStdString();
        const QSize need = needed(w, caption);
        EXPECT_GE(w->width(), need.width()) << what;
        EXPECT_GE(w->height(), need.height()) << what;
        EXPECT_TRUE(w->parentWidget()->rect().contains(w->geometry())) << what;
    }
    window.hide();
}

class Captions : public Windows {
protected:
    void TearDown() override
    {
        Windows::TearDown();
        Form5 = nullptr;
        QApplication::setFont(QFont());
    }
};

TEST_F(Captions, EveryDialogShowsItsCaptionsWholeInEachLanguageAndInALargeFont)
{
    const QFont desktop = QApplication::font();
    QFont large = desktop;
    large.setPointSizeF(desktop.pointSizeF() * 2);
    for (const QFont& font : {desktop, large}) {
        for (int base : {1000, 2000, 3000}) {
            stop();
            QApplication::setFont(font);
            std::ofstream(settingsfile) << "[environment]\nlanguage=" << base << "\n";
            start();
            TForm5 sounds(form1.get());
            TAboutbox about(form1.get());
            const std::string where = std::to_string(base) + " at " + std::to_string(font.pointSizeF()) + " pt, ";
            captionsfit(*form2, where + "data entry");
            captionsfit(*form3, where + "environment");
            captionsfit(*form4, where + "voice");
            captionsfit(sounds, where + "sounds");
            captionsfit(*form6, where + "review");
            captionsfit(about, where + "about");
        }
    }
}

}  // namespace
