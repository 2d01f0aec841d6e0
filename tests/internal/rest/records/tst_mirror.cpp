/*
 * Tests how Mirror records are read from pugixml nodes and from a whole configuration document,
 * and how they are written in their debug form. Each row's XML is first parsed with pugixml.
 * fromXml takes one element and returns an empty optional when id or name is missing or empty.
 * fromConfigXml takes the document, uses only the first api element directly under the root, and
 * reads each child element of it as a mirror. summary and summaries flatten mirrors into one line
 * each, so whole lists compare at once.
 */
#include "RecordTesting.h"

#include <rest/records/Mirror.h>

#include <QTemporaryDir>
#include <QTest>

using Rest::Mirror;

namespace {

// A mirror in one line, "id|name|host host ...", so that whole lists compare at once.
QString summary(const Mirror &mirror)
{
    QStringList hosts;
    // Hosts are compared by their QUrl::toString form.
    for (const QUrl &host : mirror.hosts)
        hosts << host.toString();
    return mirror.id + QLatin1Char('|') + mirror.name + QLatin1Char('|')
           + hosts.join(QLatin1Char(' '));
}

QStringList summaries(const QVector<Mirror> &mirrors)
{
    QStringList lines;
    for (const Mirror &mirror : mirrors)
        lines << summary(mirror);
    return lines;
}

// The cn hosts are out of alphabetical order, and the expected rows keep them as written, which
// shows hosts are not sorted.
const QByteArray TWO_MIRRORS = "<?xml version='1.0' encoding='UTF-8'?>\n"
                               "<browser>\n"
                               "  <api>\n"
                               "    <mirror id='local' name='Local'>\n"
                               "      <host>https://api1.example.org</host>\n"
                               "      <host>https://api2.example.org</host>\n"
                               "    </mirror>\n"
                               "    <mirror id='cn' name='China'>\n"
                               "      <host>https://cn2.example.cn</host>\n"
                               "      <host>https://cn1.example.cn</host>\n"
                               "    </mirror>\n"
                               "  </api>\n"
                               "</browser>\n";

} // namespace

class tst_Mirror : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Empty or unparsable hosts are dropped and the remaining hosts keep their order. Any element
    // name is accepted, and a missing or empty id or name yields no mirror.
    void fromXml_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<QString>("expected"); // empty: no mirror

        QTest::newRow("id, name and hosts in order")
            << QByteArray("<m id='eu' name='Europe'><host>https://eu1.example</host> "
                          "<host>https://eu2.example</host></m>")
            << "eu|Europe|https://eu1.example https://eu2.example";
        QTest::newRow("no host") << QByteArray("<m id='eu' name='Europe'/>") << "eu|Europe|";
        QTest::newRow("empty host") << QByteArray("<m id='eu' name='Europe'><host/></m>")
                                    << "eu|Europe|";
        // The unclosed bracket makes this host invalid, so the mirror is expected with no hosts at
        // all.
        QTest::newRow("invalid host")
            << QByteArray("<m id='eu' name='Europe'><host>http://[::1</host></m>")
            << "eu|Europe|";
        QTest::newRow("invalid host between valid ones")
            << QByteArray("<m id='eu' name='Europe'><host>https://a.example</host> "
                          "<host>http://exa mple.org</host><host>https://c.example</host></m>")
            << "eu|Europe|https://a.example https://c.example";
        QTest::newRow("host in character data")
            << QByteArray("<m id='eu' name='Europe'><host><![CDATA[https://a.example]]></host></m>")
            << "eu|Europe|https://a.example";
        QTest::newRow("other attributes and elements ignored")
            << QByteArray("<m id='eu' name='Europe' region='x'><note>https://n.example</note> "
                          "<host>https://a.example</host></m>")
            << "eu|Europe|https://a.example";
        // The name bytes are UTF-8, and the expected text is decoded from UTF-8 as well.
        QTest::newRow("texts are UTF-8")
            << QByteArray("<m id='de' name='M\xc3\xbcnchen'/>")
            << QString::fromUtf8("de|M\u00fcnchen|");
        QTest::newRow("empty name") << QByteArray("<m id='eu' name=''/>") << QString();
        QTest::newRow("missing name") << QByteArray("<m id='eu'/>") << QString();
        QTest::newRow("empty id") << QByteArray("<m id='' name='Europe'/>") << QString();
        QTest::newRow("missing id")
            << QByteArray("<m name='Europe'><host>https://a.example</host></m>") << QString();
        QTest::newRow("attribute names are case-sensitive")
            << QByteArray("<m ID='eu' Name='Europe'/>") << QString();
        // An empty buffer gives an empty document_element(), which must yield no mirror.
        QTest::newRow("empty node") << QByteArray() << QString();
    }

    void fromXml()
    {
        QFETCH(QByteArray, xml);
        QFETCH(QString, expected);
        pugi::xml_document document;
        // The load result is not checked here. Malformed input simply leaves whatever element
        // pugixml produced.
        document.load_buffer(xml.constData(), std::size_t(xml.size()));
        const auto mirror = Mirror::fromXml(document.document_element());
        // Maps no mirror to an empty string, matching the convention of the expected column.
        QCOMPARE(mirror ? summary(*mirror) : QString(), expected);
    }

    void fromConfigXml_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<QStringList>("expected");

        QTest::newRow("two mirrors, hosts in file order")
            << TWO_MIRRORS
            << QStringList{"local|Local|https://api1.example.org https://api2.example.org",
                           "cn|China|https://cn2.example.cn https://cn1.example.cn"};
        QTest::newRow("any element name, any root name")
            << QByteArray("<config><api><a id='a' name='A'/><b id='b' name='B'/></api></config>")
            << QStringList{"a|A|", "b|B|"};
        QTest::newRow("mirrors without id or name skipped")
            << QByteArray("<r><api><m name='A'/><m id='b' name='B'/><m id='c'/></api></r>")
            << QStringList{"b|B|"};
        QTest::newRow("text between mirrors")
            << QByteArray("<r><api>text<m id='a' name='A'/>more</api></r>")
            << QStringList{"a|A|"};
        // Duplicate ids are not merged: both mirrors are kept in document order.
        QTest::newRow("same id twice")
            << QByteArray("<r><api><m id='a' name='A1'/><m id='a' name='A2'/></api></r>")
            << QStringList{"a|A1|", "a|A2|"};
        // Only the first api element is read.
        QTest::newRow("second api ignored")
            << QByteArray("<r><api><m id='a' name='A'/></api><api><m id='b' name='B'/></api></r>")
            << QStringList{"a|A|"};
        QTest::newRow("api read only under the root")
            << QByteArray("<r><x><api><m id='a' name='A'/></api></x></r>") << QStringList();
        QTest::newRow("element names are case-sensitive")
            << QByteArray("<r><API><m id='a' name='A'/></API></r>") << QStringList();
        QTest::newRow("missing api") << QByteArray("<r><m id=\"a\" name=\"A\"/></r>")
                                     << QStringList();
        QTest::newRow("empty api") << QByteArray("<r><api/></r>") << QStringList();
        QTest::newRow("empty document") << QByteArray() << QStringList();
    }

    // has_value is required for every row, so even an empty document gives an empty list, not an
    // empty optional.
    void fromConfigXml()
    {
        QFETCH(QByteArray, xml);
        QFETCH(QStringList, expected);
        pugi::xml_document document;
        document.load_buffer(xml.constData(), std::size_t(xml.size()));
        const auto mirrors = Mirror::fromConfigXml(document);
        QVERIFY(mirrors.has_value());
        QCOMPARE(summaries(*mirrors), expected);
    }

    // Loaded as the application loads the file: the caller sees the parse result and stops on a
    // failure; the reader itself copes with whatever document it is handed.
    void configFile_data()
    {
        QTest::addColumn<QByteArray>("content"); // null: no file
        QTest::addColumn<bool>("loads");
        QTest::addColumn<QStringList>("expected");

        QTest::newRow("valid file")
            << TWO_MIRRORS << true
            << QStringList{"local|Local|https://api1.example.org https://api2.example.org",
                           "cn|China|https://cn2.example.cn https://cn1.example.cn"};
        // A UTF-8 byte order mark before the root still loads.
        QTest::newRow("byte order mark")
            << QByteArray("\xef\xbb\xbf<r><api><m id='a' name='A'/></api></r>") << true
            << QStringList{"a|A|"};
        // pugixml keeps the nodes it built before the error. The unclosed second mirror is still
        // read even though the load fails.
        QTest::newRow("malformed XML: what was parsed before the error")
            << QByteArray("<r><api><m id='a' name='A'><host>https://a.example</host></m> "
                          "<m id='b' name='B'><host>https://b.example</host>")
            << false << QStringList{"a|A|https://a.example", "b|B|https://b.example"};
        QTest::newRow("not XML") << QByteArray("{\"api\": []}") << false << QStringList();
        QTest::newRow("empty file") << QByteArray("") << false << QStringList();
        // A null array writes no file, so load_file fails, while "empty file" writes zero bytes.
        QTest::newRow("missing file") << QByteArray() << false << QStringList();
    }

    void configFile()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, loads);
        QFETCH(QStringList, expected);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("browser.xml"));
        // isNull, not isEmpty, is what tells a missing file apart from an empty one.
        if (!content.isNull()) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(content), content.size());
        }
        pugi::xml_document document;
        // load_file takes a narrow path, so the path is passed as UTF-8 bytes.
        const pugi::xml_parse_result result = document.load_file(path.toUtf8().constData());
        // Checks the parse result first, then reads mirrors regardless, as the reader must cope
        // with a failed load.
        QCOMPARE(bool(result), loads);
        const auto mirrors = Mirror::fromConfigXml(document);
        QVERIFY(mirrors.has_value());
        QCOMPARE(summaries(*mirrors), expected);
    }

    // Every host is followed by ", ", including the last one, and a mirror without hosts writes
    // "[]".
    void debugForm_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<QByteArray>("expected");

        QTest::newRow("one host ends with a separator")
            << QByteArray("<m id='eu' name='Europe'><host>https://eu1.example/api</host></m>")
            << QByteArray("{id: eu, name: Europe, hosts: [https://eu1.example/api, ]}");
        QTest::newRow("two hosts")
            << QByteArray("<m id='eu' name='Europe'><host>https://a.example</host> "
                          "<host>https://b.example</host></m>")
            << QByteArray("{id: eu, name: Europe, "
                          "hosts: [https://a.example, https://b.example, ]}");
        QTest::newRow("no host") << QByteArray("<m id='eu' name='Europe'/>")
                                 << QByteArray("{id: eu, name: Europe, hosts: []}");
    }

    void debugForm()
    {
        QFETCH(QByteArray, xml);
        QFETCH(QByteArray, expected);
        pugi::xml_document document;
        document.load_buffer(xml.constData(), std::size_t(xml.size()));
        const auto mirror = Mirror::fromXml(document.document_element());
        QVERIFY(mirror.has_value());
        // The qualifier is needed because the slot named debugForm hides the free function inside
        // the class.
        QCOMPARE(::debugForm(*mirror), expected);
    }
};

QTEST_APPLESS_MAIN(tst_Mirror)
#include "tst_mirror.moc"
