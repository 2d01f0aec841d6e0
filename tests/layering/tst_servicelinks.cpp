// Service libraries link no user-interface stack: a service that reached Qt Qml, Quick or Widgets,
// even through another library, would drag it into every tool and test that uses the service.
// The build writes what each library of src/internal links, directly or not, public or private.
#include <QFile>
#include <QHash>
#include <QtTest>

namespace {

struct Library
{
    bool facesUi = false;
    QStringList closure;
};

const QStringList userInterfaceStack{"Qt5::Qml", "Qt5::Quick", "Qt5::Widgets"};

// Lines of "<service|ui> <target>: <link>;<link>;...".
QHash<QString, Library> readLibraries()
{
    QHash<QString, Library> libraries;
    QFile file(QStringLiteral(LINK_CLOSURES_FILE));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return libraries;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        const int space = line.indexOf(QLatin1Char(' '));
        const int colon = line.indexOf(QLatin1Char(':'));
        if (space < 0 || colon < space)
            continue;
        Library library;
        library.facesUi = line.left(space) == QLatin1String("ui");
        library.closure = line.mid(colon + 1).trimmed().split(QLatin1Char(';'), Qt::SkipEmptyParts);
        libraries.insert(line.mid(space + 1, colon - space - 1), library);
    }
    return libraries;
}

} // namespace

class tst_ServiceLinks : public QObject
{
    Q_OBJECT

    QHash<QString, Library> m_libraries = readLibraries();

private Q_SLOTS:
    // Guards the check itself: an unreadable file or a walk that stops at the first level would
    // let every service pass.
    void theClosuresReachThroughOtherLibraries()
    {
        QVERIFY2(!m_libraries.isEmpty(), LINK_CLOSURES_FILE);
        for (const char *service : {"quillory_base", "quillory_rest", "quillory_package"}) {
            QVERIFY2(m_libraries.contains(service), service);
            QVERIFY2(!m_libraries.value(service).facesUi, service);
        }
        const QStringList package = m_libraries.value("quillory_package").closure;
        QVERIFY(package.contains("quillory_qtextras_core"));
        QVERIFY(package.contains("Qt5::Network")); // only through quillory_rest and quillory_network
        QVERIFY(package.contains("PkgConfig::LibArchive")); // linked privately

        QVERIFY(m_libraries.value("quillory_qtextras").facesUi);
        QVERIFY(m_libraries.value("quillory_qtextras").closure.contains("Qt5::Widgets"));
    }

    void servicesLinkNoUserInterfaceStack_data()
    {
        QTest::addColumn<QStringList>("closure");
        for (auto it = m_libraries.cbegin(); it != m_libraries.cend(); ++it) {
            if (!it->facesUi)
                QTest::newRow(qPrintable(it.key())) << it->closure;
        }
    }

    void servicesLinkNoUserInterfaceStack()
    {
        QFETCH(QStringList, closure);
        QStringList reached;
        for (const QString &library : userInterfaceStack) {
            if (closure.contains(library))
                reached << library;
        }
        QVERIFY2(reached.isEmpty(), qPrintable(reached.join(QLatin1String(", "))));
    }
};

QTEST_GUILESS_MAIN(tst_ServiceLinks)
#include "tst_servicelinks.moc"
