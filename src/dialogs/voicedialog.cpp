// SPDX-License-Identifier: GPL-3.0-or-later
#include "voicedialog.h"

#include "speech/voicechoice.h"

#include "device/boxes.h"
#include "desktop/qtext.h"
#include "text/resourcelocalizer.h"

#include <QApplication>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QTimer>
#include <QVBoxLayout>

#include <tuple>

TForm4* Form4 = nullptr;

namespace {

QSlider* makeslider(QWidget* parent, const char* name)
{
    auto* s = new QSlider(Qt::Horizontal, parent);
    s->setObjectName(name);
    s->setRange(0, 10);
    s->setFocusPolicy(Qt::StrongFocus);
    s->setEnabled(false);
    return s;
}

QLabel* makelabel(QWidget* parent, const char* name, QWidget* buddy)
{
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setBuddy(buddy);
    return l;
}

}  // namespace

TForm4::TForm4(QWidget* parent) : QDialog(parent)
{
    setObjectName("Form4");
    setModal(true);

    voicelist = new QListWidget(this);
    voicelist->setObjectName("voicelist");
    voicestatic = makelabel(this, "voicestatic", voicelist);
    pitchtb = makeslider(this, "pitchtb");
    pitchstatic = makelabel(this, "pitchstatic", pitchtb);
    speedtb = makeslider(this, "speedtb");
    speedstatic = makelabel(this, "speedstatic", speedtb);
    volumetb = makeslider(this, "volumetb");
    volumestatic = makelabel(this, "volumestatic", volumetb);
    for (QLabel* l : {pitchstatic, speedstatic, volumestatic})
        l->setEnabled(false);
    vyberhlasbitbtn = new QPushButton(this);
    vyberhlasbitbtn->setObjectName("vyberhlasbitbtn");
    vyberhlasbitbtn->setDefault(true);
    closebitbtn = new QPushButton(this);
    closebitbtn->setObjectName("closebitbtn");
    closebitbtn->setAutoDefault(false);

    auto* left = new QVBoxLayout;
    left->addWidget(voicestatic);
    left->addWidget(voicelist);
    auto* right = new QVBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{pitchstatic, pitchtb, speedstatic, speedtb, volumestatic, volumetb})
        right->addWidget(w);
    right->addStretch();
    auto* top = new QHBoxLayout;
    top->addLayout(left);
    top->addLayout(right);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(vyberhlasbitbtn);
    buttons->addWidget(closebitbtn);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttons);
    setTabOrder(voicelist, pitchtb);
    setTabOrder(pitchtb, speedtb);
    setTabOrder(speedtb, volumetb);
    setTabOrder(volumetb, vyberhlasbitbtn);
    setTabOrder(vyberhlasbitbtn, closebitbtn);

    for (QWidget* w : std::initializer_list<QWidget*>{voicelist, pitchtb, speedtb, volumetb, vyberhlasbitbtn, closebitbtn})
        w->installEventFilter(this);
    connect(vyberhlasbitbtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(closebitbtn, &QPushButton::clicked, this, &QDialog::reject);
    // The user's moves go to the core, which shows each change back through show().
    connect(voicelist, &QListWidget::currentRowChanged, this,
            [](int row) { guarded([row] { voicechoice::userchoose(row); }); });
    const std::pair<QSlider*, voicechoice::which> sliders[] = {
        {pitchtb, voicechoice::pitch}, {speedtb, voicechoice::speed}, {volumetb, voicechoice::volume}};
    for (auto [slider, which] : sliders)
        connect(slider, &QSlider::valueChanged, this,
                [which = which](int v) { guarded([which, v] { voicechoice::usermove(which, v); }); });

    Form4 = this;
    voicechoice::onchange([this] { mirror(); });
    voicechoice::onactive([this] { return active(); });
    FormCreate();
    mirror();
}

TForm4::~TForm4()
{
    voicechoice::onchange(nullptr);
    voicechoice::onactive(nullptr);
    if (Form4 == this)
        Form4 = nullptr;
}

void TForm4::FormCreate()
{
    setWindowTitle(qtext(message(11)));
    voicestatic->setText(qtext(voicechoice::listlabel()));
    pitchstatic->setText(qtext(voicechoice::sliderlabel(voicechoice::pitch)));
    speedstatic->setText(qtext(voicechoice::sliderlabel(voicechoice::speed)));
    volumestatic->setText(qtext(voicechoice::sliderlabel(voicechoice::volume)));
    vyberhlasbitbtn->setText(qtext(message(16)));
    closebitbtn->setText(qtext(message(17)));
    const std::pair<QWidget*, QLabel*> named[] = {{voicelist, voicestatic}, {pitchtb, pitchstatic},
                                                  {speedtb, speedstatic},   {volumetb, volumestatic}};
    for (auto [w, label] : named) {
        w->setAccessibleName(withoutaccesskey(label->text()));
        label->setAccessibleName(withoutaccesskey(label->text()));
    }
    vyberhlasbitbtn->setAccessibleName(withoutaccesskey(vyberhlasbitbtn->text()));
    closebitbtn->setAccessibleName(withoutaccesskey(closebitbtn->text()));
    setAccessibleName(withoutaccesskey(windowTitle()));
}

void TForm4::mirror()
{
    {
        const QSignalBlocker quiet(voicelist);
        QStringList names;
        for (const auto& v : voicechoice::voices)
            names << qtext(v);
        QStringList shown;
        for (int i = 0; i < voicelist->count(); ++i)
            shown << voicelist->item(i)->text();
        if (shown != names) {
            voicelist->clear();
            voicelist->addItems(names);
        }
        voicelist->setCurrentRow(voicechoice::chosen);
    }
    const std::tuple<QSlider*, QLabel*, voicechoice::which> sliders[] = {
        {pitchtb, pitchstatic, voicechoice::pitch},
        {speedtb, speedstatic, voicechoice::speed},
        {volumetb, volumestatic, voicechoice::volume}};
    for (auto [slider, label, which] : sliders) {
        const voicechoice::slider& k = voicechoice::sliders[which];
        const QSignalBlocker quiet(slider);
        slider->setRange(k.minimum, k.maximum);
        slider->setValue(k.value);
        if (k.tick > 0 || slider->tickPosition() != QSlider::NoTicks) {
            slider->setTickPosition(QSlider::TicksBelow);
            slider->setTickInterval(k.tick);
        }
        slider->setEnabled(voicechoice::tuning);
        label->setEnabled(voicechoice::tuning);
    }
}

bool TForm4::active() const
{
    return isVisible() && QApplication::activeModalWidget() == this;
}

bool TForm4::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        // Focus coming back with the window is no move between controls.
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            if (watched == voicelist)
                guarded([] { voicechoice::voicelistEnter(); });
            else if (watched == pitchtb)
                guarded([] { voicechoice::sliderEnter(voicechoice::pitch); });
            else if (watched == speedtb)
                guarded([] { voicechoice::sliderEnter(voicechoice::speed); });
            else if (watched == volumetb)
                guarded([] { voicechoice::sliderEnter(voicechoice::volume); });
            else if (watched == vyberhlasbitbtn || watched == closebitbtn)
                guarded([&] { voicechoice::buttonEnter(cptext(static_cast<QPushButton*>(watched)->text())); });
        }
    }
    return QDialog::eventFilter(watched, event);
}

bool TForm4::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate && !voicechoice::voicedlgopen) {
        // Announced from the event loop, not from inside the activation.
        QTimer::singleShot(0, this, [this] {
            if (active() && !voicechoice::voicedlgopen)
                guarded([] { voicechoice::FormActivate(); });
        });
    }
    return QDialog::event(e);
}

void TForm4::hideEvent(QHideEvent* e)
{
    voicechoice::closed();
    QDialog::hideEvent(e);
}
