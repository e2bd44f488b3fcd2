// SPDX-License-Identifier: GPL-3.0-or-later
#include "readerwatch.h"

#include "platform/screenreader.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusServiceWatcher>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QFile>
#include <QObject>
#include <QSet>
#include <QVariantMap>

#include <algorithm>
#include <memory>
#include <utility>

namespace screenreader {

namespace {

const char* const service = "org.a11y.Bus";
const char* const path = "/org/a11y/bus";
const char* const properties = "org.freedesktop.DBus.Properties";
const char* const status = "org.a11y.Status";
const char* const enabled = "ScreenReaderEnabled";

// A screen reader started by hand (orca in a terminal) leaves ScreenReaderEnabled false, yet it
// listens to the accessibility bus: the program also counts a listener whose process is a known
// screen reader, and a newer Orca's own name on the session bus.
const char* const orcaservice = "org.gnome.Orca.Service";
const char* const registry = "org.a11y.atspi.Registry";
const char* const registrypath = "/org/a11y/atspi/registry";
const char* const readers[] = {"orca"};

bool enabledflag = false, listening = false, ownsname = false;

void update()
{
    setrunning(enabledflag || listening || ownsname);
}

// Whether the process is a screen reader: its program, or the script its interpreter runs.
bool screenreaderprocess(uint pid)
{
    QFile f(QStringLiteral("/proc/%1/cmdline").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QList<QByteArray> args = f.readAll().split('\0');
    for (int i = 0; i < std::min<qsizetype>(args.size(), 2); ++i) {
        const QByteArray name = args[i].mid(args[i].lastIndexOf('/') + 1);
        for (const char* reader : readers)
            if (name == reader)
                return true;
    }
    return false;
}

// Receives the buses' signals (QtDBus delivers signals to slots only).
class listener : public QObject {
    Q_OBJECT
public:
    QDBusConnection a11y{QString()};
    bool scanning = false, again = false;

    // Asks the registry who listens, and each listener's process whether it is a screen reader.
    void scan()
    {
        if (scanning) {
            again = true;
            return;
        }
        scanning = true;
        QDBusMessage get = QDBusMessage::createMethodCall(registry, registrypath, registry, "GetRegisteredEvents");
        auto* reply = new QDBusPendingCallWatcher(a11y.asyncCall(get), this);
        connect(reply, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* w) {
            w->deleteLater();
            QSet<QString> names;
            const QDBusMessage m = w->reply();
            if (m.type() == QDBusMessage::ReplyMessage && !m.arguments().isEmpty()) {
                const QDBusArgument arg = m.arguments().first().value<QDBusArgument>();
                arg.beginArray();
                while (!arg.atEnd()) {
                    QString bus, event;
                    arg.beginStructure();
                    arg >> bus >> event;
                    arg.endStructure();
                    names.insert(bus);
                }
                arg.endArray();
            }
            // Each listener's process, asked at once; the answer is whole when the last replies.
            auto left = std::make_shared<int>(static_cast<int>(names.size()));
            auto found = std::make_shared<bool>(false);
            if (names.isEmpty())
                done(false);
            for (const QString& name : names) {
                QDBusPendingCall call = a11y.interface()->asyncCall("GetConnectionUnixProcessID", name);
                auto* pid = new QDBusPendingCallWatcher(call, this);
                connect(pid, &QDBusPendingCallWatcher::finished, this, [this, left, found](QDBusPendingCallWatcher* p) {
                    p->deleteLater();
                    const QDBusPendingReply<uint> r = *p;
                    *found = *found || (!r.isError() && screenreaderprocess(r.value()));
                    if (--*left == 0)
                        done(*found);
                });
            }
        });
    }

    void done(bool found)
    {
        listening = found;
        update();
        scanning = false;
        if (std::exchange(again, false))
            scan();
    }

public slots:
    void propertieschanged(const QString& interface, const QVariantMap& values, const QStringList&)
    {
        if (interface == status && values.contains(enabled)) {
            enabledflag = values.value(enabled).toBool();
            update();
        }
    }
    void listenerschanged(const QString&, const QString&) { scan(); }
};

listener* receiver = nullptr;

// Follows the listeners of the accessibility bus, once its address is known.
void watchlisteners(QDBusConnection& session)
{
    QDBusMessage get = QDBusMessage::createMethodCall(service, path, "org.a11y.Bus", "GetAddress");
    auto* reply = new QDBusPendingCallWatcher(session.asyncCall(get), receiver);
    QObject::connect(reply, &QDBusPendingCallWatcher::finished, receiver, [](QDBusPendingCallWatcher* w) {
        w->deleteLater();
        const QDBusPendingReply<QString> address = *w;
        if (address.isError() || address.value().isEmpty())
            return;
        receiver->a11y = QDBusConnection::connectToBus(address.value(), QStringLiteral("vandrel-screenreader"));
        if (!receiver->a11y.isConnected())
            return;
        for (const char* signal : {"EventListenerRegistered", "EventListenerDeregistered"})
            receiver->a11y.connect(registry, registrypath, registry, signal, receiver,
                                   SLOT(listenerschanged(QString, QString)));
        receiver->scan();
    });
}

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
        if (!r.isError()) {
            enabledflag = r.value().variant().toBool();
            update();
        }
        w->deleteLater();
    });

    auto* name = new QDBusServiceWatcher(orcaservice, bus, QDBusServiceWatcher::WatchForOwnerChange, receiver);
    QObject::connect(name, &QDBusServiceWatcher::serviceOwnerChanged, receiver,
                     [](const QString&, const QString&, const QString& owner) {
                         ownsname = !owner.isEmpty();
                         update();
                     });
    auto* owned = new QDBusPendingCallWatcher(bus.interface()->asyncCall("NameHasOwner", QString(orcaservice)), receiver);
    QObject::connect(owned, &QDBusPendingCallWatcher::finished, receiver, [](QDBusPendingCallWatcher* w) {
        const QDBusPendingReply<bool> r = *w;
        if (!r.isError()) {
            ownsname = r.value();
            update();
        }
        w->deleteLater();
    });
    watchlisteners(bus);
}

}  // namespace screenreader

#include "readerwatch.moc"
