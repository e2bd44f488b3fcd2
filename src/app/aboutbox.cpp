// SPDX-License-Identifier: GPL-3.0-or-later
#include "aboutbox.h"

#include "desktop/qtext.h"
#include "text/resourcelocalizer.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

TAboutbox* Aboutbox = nullptr;

TAboutbox::TAboutbox(QWidget* parent) : QDialog(parent)
{
    setObjectName("Aboutbox");

    // The design's sizes are the least; texts in a larger font or another language grow the box,
    // whose size is then fixed.
    Panel1 = new QFrame(this);
    Panel1->setObjectName("Panel1");
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel1->setMinimumSize(281, 161);

    ProgramIcon = new QLabel(Panel1);
    ProgramIcon->setObjectName("ProgramIcon");
    ProgramIcon->setFixedSize(65, 57);
    ProgramIcon->setScaledContents(true);
    // The program's icon, a six-dot braille cell, as the desktop shows it.
    ProgramIcon->setPixmap(QPixmap(programicon));

    ProductName = new QLabel(Panel1);
    ProductName->setObjectName("ProductName");
    ProductName->setMinimumWidth(185);

    Version = new QLabel(Panel1);
    Version->setObjectName("Version");
    Version->setMinimumWidth(185);

    Comments = new QLabel(Panel1);
    Comments->setObjectName("Comments");
    Comments->setWordWrap(true);

    OKButton = new QPushButton(this);
    OKButton->setObjectName("OKButton");
    OKButton->setMinimumWidth(75);
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);

    auto* panel = new QGridLayout(Panel1);
    panel->setContentsMargins(8, 8, 8, 8);
    panel->setHorizontalSpacing(13);
    panel->addWidget(ProgramIcon, 0, 0, 2, 1, Qt::AlignTop);
    panel->addWidget(ProductName, 0, 1);
    panel->addWidget(Version, 1, 1);
    panel->addWidget(Comments, 2, 0, 1, 2);
    panel->setRowStretch(2, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 9, 10);
    layout->setSpacing(9);
    layout->addWidget(Panel1);
    layout->addWidget(OKButton, 0, Qt::AlignHCenter);

    FormCreate();
    setFixedSize(QSize(298, 213).expandedTo(sizeHint()));
    if (const QScreen* s = screen())
        move(s->geometry().center() - rect().center());
}

void TAboutbox::FormCreate()
{
    setWindowTitle(qtext(message(36)));
    ProductName->setText(qtext(message(1)));
    Version->setText(qtext(message(37) + " " VANDREL_VERSION));
    Comments->clear();
    OKButton->setText(qtext(message(7)));
    // A screen reader reads a dialog's title, its first label and its focused button; the
    // description carries the version, which it would not read otherwise.
    setAccessibleDescription(Version->text());
}
