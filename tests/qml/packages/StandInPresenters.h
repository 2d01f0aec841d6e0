/*
 * Test classes that stand in for the package page presenters. StandInPackagePresenter holds the
 * recorded calls and the sets of installed and blocked ids. StandInAddon and StandInDoc add a real
 * item model that tests fill with add(). StandInTools is a plain object with only a tools model,
 * and it records nothing. Tests call reset() between cases to empty the calls, the sets and the
 * models.
 */
#pragma once

#include <browser/app/addon/private/PkAddonModel.h>
#include <browser/app/doc/private/DocModel.h>
#include <browser/app/tools/private/ToolsModel.h>

#include <package/Doc.h>
#include <package/Tool.h>

#include <QObject>
#include <QSet>
#include <QStringList>
#include <QUrl>
#include <QVariant>

// Stand-ins of the package page presenters for the pages: the lists are filled by the tests, the
// installed and locked packages are kept here and changed with their signals, and every request
// of a page is recorded as "<call> <id>".
class StandInPackagePresenter : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QStringList calls MEMBER m_calls NOTIFY recorded)

public:
    // A QML call install("sdk1") appends "install sdk1" to calls and emits recorded.
    Q_INVOKABLE void install(const QVariant &id) { record("install", id); }
    Q_INVOKABLE void uninstall(const QVariant &id) { record("uninstall", id); }
    Q_INVOKABLE void openFolderById(const QVariant &id) { record("openFolderById", id); }
    Q_INVOKABLE void open(const QVariant &id) { record("open", id); }
    // Ids are compared as byte arrays, so a string id from QML matches one given to setInstalled.
    Q_INVOKABLE bool isInstalled(const QVariant &id) const { return m_installed.contains(id.toByteArray()); }
    Q_INVOKABLE bool isBlocked(const QVariant &id) const { return m_blocked.contains(id.toByteArray()); }

    // Changes the state of a package and emits the signal of the change for `signalled`, which is
    // the package itself unless the test names another.
    Q_INVOKABLE void setInstalled(const QByteArray &id, bool installed, const QByteArray &signalled = {})
    {
        // The set changes before the signal, so a handler that asks isInstalled already sees the
        // new state. setInstalled("a", true, "b") puts "a" in the set but emits installed("b").
        installed ? (void)m_installed.insert(id) : (void)m_installed.remove(id);
        // this-> is needed because the parameter installed hides the signal of the same name;
        // setBlocked does the same for blocked.
        installed ? Q_EMIT this->installed(signalled.isEmpty() ? id : signalled)
                  : Q_EMIT uninstalled(signalled.isEmpty() ? id : signalled);
    }
    Q_INVOKABLE void setBlocked(const QByteArray &id, bool blocked, const QByteArray &signalled = {})
    {
        blocked ? (void)m_blocked.insert(id) : (void)m_blocked.remove(id);
        blocked ? Q_EMIT this->blocked(signalled.isEmpty() ? id : signalled)
                : Q_EMIT unblocked(signalled.isEmpty() ? id : signalled);
    }
    // Virtual so that subclasses also empty their models. It emits no signal, so the calls
    // property is not notified of the clearing.
    Q_INVOKABLE virtual void reset()
    {
        m_calls.clear();
        m_installed.clear();
        m_blocked.clear();
    }

Q_SIGNALS:
    void installed(QByteArray id);
    void uninstalled(QByteArray id);
    void blocked(QByteArray id);
    void unblocked(QByteArray id);
    void recorded();

private:
    void record(const char *call, const QVariant &id)
    {
        // The id is turned into bytes and read as Latin-1, so an id that is not Latin-1 text comes
        // out altered.
        m_calls << QString::fromLatin1(call) + ' ' + QString::fromLatin1(id.toByteArray());
        Q_EMIT recorded();
    }

    QStringList m_calls;
    QSet<QByteArray> m_installed;
    QSet<QByteArray> m_blocked;
};

class StandInAddon : public StandInPackagePresenter
{
    Q_OBJECT
    Q_PROPERTY(QAbstractItemModel *packageModel READ packageModel CONSTANT)

public:
    QAbstractItemModel *packageModel() { return &m_model; }

    Q_INVOKABLE void add(const QByteArray &id, const QString &title, const QByteArray &version,
                         const QUrl &cardImage)
    {
        Pk::Addon addon;
        addon.id = id;
        addon.title = title;
        addon.version = version;
        addon.cardImage = cardImage;
        // The card image is the only entry in images.
        addon.images = {cardImage};
        m_model.append(addon, false, false);
    }
    // The base state is cleared first, then the rows.
    void reset() override
    {
        StandInPackagePresenter::reset();
        m_model.clear();
    }

private:
    App::Private::PkAddonModel m_model;
};

class StandInDoc : public StandInPackagePresenter
{
    Q_OBJECT
    Q_PROPERTY(QAbstractItemModel *packageModel READ packageModel CONSTANT)

public:
    QAbstractItemModel *packageModel() { return &m_model; }

    Q_INVOKABLE void add(const QByteArray &id, const QByteArray &version)
    {
        Pk::Doc doc;
        doc.id = id;
        doc.version = version;
        m_model.append(doc);
    }
    void reset() override
    {
        StandInPackagePresenter::reset();
        m_model.clear();
    }

private:
    App::Private::DocModel m_model;
};

// Only a list of tools: unlike the presenters above, it keeps no installed state and records no
// calls.
class StandInTools : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QAbstractItemModel *model READ model CONSTANT)

public:
    QAbstractItemModel *model() { return &m_model; }

    Q_INVOKABLE void add(const QByteArray &id, const QString &title)
    {
        Pk::Tool tool;
        tool.id = id;
        tool.title = title;
        m_model.append(tool, false, false);
    }
    Q_INVOKABLE void reset() { m_model.clear(); }

private:
    App::Private::ToolsModel m_model;
};
