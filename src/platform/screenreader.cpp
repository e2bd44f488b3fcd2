#include "screenreader.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QObject>
#include <QVariantMap>

namespace screenreader {

bool running = false;
sharing mode = sharing::shared;

namespace {

std::function<void()> changed;

const char* const service = "org.a11y.Bus";
const char* const path = "/org/a11y/bus";
const char* const properties = "org.freedesktop.DBus.Properties";
const char* const status = "org.a11y.Status";
const char* const enabled = "ScreenReaderEnabled";

// Receives the bus's signal (QtDBus delivers signals to slots only).
class listener : public QObject {
    Q_OBJECT
public slots:
    void propertieschanged(const QString& interface, const QVariantMap& values, const QStringList&)
    {
        if (interface == status && values.contains(enabled))
            setrunning(values.value(enabled).toBool());
    }
};

listener* receiver = nullptr;

}  // namespace

void watch()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || receiver)
        return;
    receiver = new listener;
    bus.connect(service, path, properties, "PropertiesChanged", receiver,
                SLOT(propertieschanged(QString, QVariantMap, QStringList)));
    QDBusMessage get = QDBusMessage::createMethodCall(service, path, properties, "Get");
    get << QString(status) << QString(enabled);
    auto* reply = new QDBusPendingCallWatcher(bus.asyncCall(get), receiver);
    QObject::connect(reply, &QDBusPendingCallWatcher::finished, receiver, [](QDBusPendingCallWatcher* w) {
        const QDBusPendingReply<QDBusVariant> r = *w;
        if (!r.isError())
            setrunning(r.value().variant().toBool());
        w->deleteLater();
    });
}

void onchange(std::function<void()> f)
{
    changed = std::move(f);
}

void setrunning(bool value)
{
    if (running == value)
        return;
    running = value;
    if (changed)
        changed();
}

bool shared()
{
    return running && mode == sharing::shared;
}

bool speaksall()
{
    return running && mode == sharing::readerspeaks;
}

void reset()
{
    running = false;
    mode = sharing::shared;
    changed = nullptr;
}

}  // namespace screenreader

#include "screenreader.moc"
