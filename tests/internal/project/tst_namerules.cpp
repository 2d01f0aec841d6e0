/*
 * Qt tests for the naming rules of projects and their files. They cover strict file names with
 * typed errors, a looser check of what may be written as a project name, identifiers, absolute
 * file paths, the new project file path, the build file picked for a sample, detection of a
 * .vscode folder and case-blind membership. Rows give the expected Error, a flag, or no value for
 * success. Temporary folders serve as the SDK and project folders wherever the file system is
 * consulted.
 */
#include <project/NameRules.h>

#include <fakes/fs/FileTree.h>

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <optional>
#include <string>

using Pr::Error;

Q_DECLARE_METATYPE(std::optional<Pr::Error>)

class tst_NameRules : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fileName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<std::optional<Error>>("error");

        const std::optional<Error> valid;
        // Only the empty name gives Empty, and only the reserved names give ReservedName; every
        // other failure here is Invalid.
        QTest::newRow("empty") << "" << std::optional(Error::Empty);
        QTest::newRow("digit first") << "1abc" << std::optional(Error::Invalid);
        // Any decimal digit is refused as the first character, not only 0-9. U+0663 fails, and so
        // does U+1D7D8, which takes a surrogate pair in UTF-16.
        QTest::newRow("Arabic-Indic digit first")
            << QString(QChar(0x0663)) + "abc" << std::optional(Error::Invalid);
        QTest::newRow("mathematical digit first, outside the basic plane")
            << QString::fromUcs4(U"\U0001D7D8abc") << std::optional(Error::Invalid);
        QTest::newRow("letter outside the basic plane after the first")
            << QString::fromUcs4(U"a\U0001D400") << valid;
        // A line feed is refused at the end of the name as well as inside it.
        QTest::newRow("trailing line feed") << "abc\n" << std::optional(Error::Invalid);
        QTest::newRow("hyphen and blank") << "my-project 2" << valid;
        QTest::newRow("dot") << "a.b" << std::optional(Error::Invalid);
        QTest::newRow("slash") << "Renamed/Bad" << std::optional(Error::Invalid);
        // Reserved names are matched with case, so "lpt1" and "Main" pass.
        QTest::newRow("reserved device") << "LPT1" << std::optional(Error::ReservedName);
        QTest::newRow("reserved with case only") << "lpt1" << valid;
        QTest::newRow("reserved main") << "main" << std::optional(Error::ReservedName);
        QTest::newRow("Main") << "Main" << valid;
        QTest::newRow("letters of other scripts") << QString::fromUtf8("Проект_ü") << valid;
        QTest::newRow("tab") << "a\tb" << std::optional(Error::Invalid);
        QTest::newRow("line feed") << "a\nb" << std::optional(Error::Invalid);
        QTest::newRow("blanks only") << "   " << std::optional(Error::Invalid);
        QTest::newRow("leading blank") << " a" << std::optional(Error::Invalid);
        QTest::newRow("trailing blank") << "a " << std::optional(Error::Invalid);
        QTest::newRow("leading hyphen") << "-a" << std::optional(Error::Invalid);
        // The make file's rules split the name at its blanks.
        QTest::newRow("hyphen after a blank") << "Demo -B tools" << std::optional(Error::Invalid);
        QTest::newRow("hyphen inside a word") << "Demo-B tools" << valid;
        // "<name>.world.meta" and the temporary name of its save within 255 bytes.
        QTest::newRow("236 bytes") << QString(236, 'a') << valid;
        QTest::newRow("237 bytes") << QString(237, 'a') << std::optional(Error::Invalid);
        // The limit counts UTF-8 bytes, not characters. 118 ü make 236 bytes and pass, and one
        // more ASCII letter makes 237. 59 four-byte letters also make 236 bytes, though they are
        // only 118 UTF-16 units.
        QTest::newRow("236 bytes in 2-byte letters") << QString(118, QChar(0x00FC)) << valid;
        QTest::newRow("237 bytes in 2-byte letters")
            << QString(118, QChar(0x00FC)) + "a" << std::optional(Error::Invalid);
        QTest::newRow("237 bytes in 4-byte letters")
            << QString::fromUcs4(std::u32string(59, U'\U0001D400').c_str()) + "a"
            << std::optional(Error::Invalid);
        // U+00A0 is refused although it looks like the ordinary blank allowed between words.
        QTest::newRow("no-break space") << QString("a") + QChar(0x00A0) + "b"
                                        << std::optional(Error::Invalid);
    }

    void fileName()
    {
        QFETCH(QString, name);
        QFETCH(std::optional<Error>, error);

        const auto result = Pr::isValidFileName(name);
        // A valid name has a value; a failed one must carry exactly the expected Error.
        QCOMPARE(result.has_value(), !error);
        if (error)
            QCOMPARE(result.error(), *error);
    }

    void writableProjectName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("writable");

        // This check passes many names that isValidFileName refuses, such as a leading digit, a
        // reserved name, a leading hyphen, a trailing blank or 241 bytes. It turns down dots,
        // slashes, quotes, dollar signs, control characters, no-break space and the null
        // character.
        QTest::newRow("empty") << "" << false;
        QTest::newRow("word characters, blank and hyphen") << "my-project 2_b" << true;
        QTest::newRow("letters of other scripts") << QString::fromUtf8("Проект_ü") << true;
        QTest::newRow("letter outside the basic plane") << QString::fromUcs4(U"a\U0001D400") << true;
        QTest::newRow("digit first") << "1abc" << true;
        QTest::newRow("reserved device") << "LPT1" << true;
        QTest::newRow("reserved main") << "main" << true;
        QTest::newRow("leading hyphen") << "-a" << true;
        QTest::newRow("trailing blank") << "a " << true;
        QTest::newRow("241 bytes") << QString(241, 'a') << true;
        QTest::newRow("dot") << "a.b" << false;
        QTest::newRow("slash") << "a/b" << false;
        QTest::newRow("parent folder") << ".." << false;
        QTest::newRow("backslash") << "a\\b" << false;
        QTest::newRow("quote") << "a\"b" << false;
        QTest::newRow("dollar") << "a$b" << false;
        QTest::newRow("tab") << "a\tb" << false;
        QTest::newRow("line feed") << "a\nb" << false;
        QTest::newRow("trailing line feed") << "abc\n" << false;
        QTest::newRow("no-break space") << QString("a") + QChar(0x00A0) + "b" << false;
        QTest::newRow("null character") << QString("a") + QChar(0) + "b" << false;
    }

    void writableProjectName()
    {
        QFETCH(QString, name);
        QFETCH(bool, writable);

        QCOMPARE(Pr::isWritableProjectName(name), writable);
    }

    void identifier_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("identifier");

        // Identifiers take ASCII letters, digits and underscores, must not begin with a digit, and
        // hold 1 to 255 characters, so 255 a's pass and 256 fail.
        QTest::newRow("letters") << "Plugin" << true;
        QTest::newRow("underscore first") << "_a1" << true;
        QTest::newRow("one letter") << "a" << true;
        QTest::newRow("255 characters") << QString(255, 'a') << true;
        QTest::newRow("256 characters") << QString(256, 'a') << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("digit first") << "9abc" << false;
        QTest::newRow("parent folder") << "../x" << false;
        QTest::newRow("slash") << "a/b" << false;
        QTest::newRow("blank") << "a b" << false;
        QTest::newRow("hyphen") << "a-b" << false;
        QTest::newRow("non-ASCII letters") << QString::fromUtf8("Ünï") << false;
        QTest::newRow("trailing line feed") << "abc\n" << false;
    }

    void identifier()
    {
        QFETCH(QString, name);
        QFETCH(bool, identifier);

        QCOMPARE(Pr::isIdentifier(name), identifier);
    }

    void filePath_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<std::optional<Error>>("error");

        QTest::newRow("empty") << "" << std::optional(Error::Empty);
        // A path must be absolute. Blanks and signs, including a backslash, pass, while a colon, a
        // tab or a line feed makes the path Invalid.
        QTest::newRow("relative") << "projects/a" << std::optional(Error::Invalid);
        QTest::newRow("blank") << "/home/user/My Projects" << std::optional<Error>();
        QTest::newRow("signs") << "/home/user/a-b+c.d*e\\f" << std::optional<Error>();
        QTest::newRow("colon") << "/home/user/a:b" << std::optional(Error::Invalid);
        QTest::newRow("tab") << "/home/a\tb" << std::optional(Error::Invalid);
        QTest::newRow("line feed") << "/home/a\nb" << std::optional(Error::Invalid);
        QTest::newRow("trailing line feed") << "/home/a\n" << std::optional(Error::Invalid);
    }

    void filePath()
    {
        QFETCH(QString, path);
        QFETCH(std::optional<Error>, error);

        const auto result = Pr::isValidFilePath(path);
        QCOMPARE(result.has_value(), !error);
        if (error)
            QCOMPARE(result.error(), *error);
    }

    void newProjectFilepath()
    {
        Pr::Config config;
        config.name = QStringLiteral("demo");
        config.path = QStringLiteral("/p/demo");
        // The project file sits in the project folder and is named after the project, so /p/demo
        // plus demo gives /p/demo/demo.project.
        QCOMPARE(Pr::makeNewProjectFilepath(config), QStringLiteral("/p/demo/demo.project"));
    }

    void sampleBuildFile_data()
    {
        QTest::addColumn<Pr::Sample::Type>("type");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<std::optional<Error>>("error");

        using Pr::Sample;
        // The rows drop one file at a time from the front to show the search order for C++
        // samples: CMakeLists.txt, then demo.pro, then Makefile.
        const QStringList all{"CMakeLists.txt", "demo.pro", "Makefile"};
        QTest::newRow("CMake first") << Sample::Cpp << all << "CMakeLists.txt"
                                     << std::optional<Error>();
        QTest::newRow("then the qmake file") << Sample::Cpp << QStringList(all.mid(1)) << "demo.pro"
                                             << std::optional<Error>();
        QTest::newRow("then Makefile") << Sample::Cpp << QStringList(all.mid(2)) << "Makefile"
                                       << std::optional<Error>();
        QTest::newRow("no build file") << Sample::Cpp << QStringList{"demo.csproj"} << ""
                                       << std::optional(Error::FileNotFound);
        QTest::newRow("C#") << Sample::CSharp << QStringList{"demo.csproj"} << "demo.csproj"
                            << std::optional<Error>();
        // A C# sample needs its own .csproj file and finds none among the C++ build files. A
        // script sample is refused as UnsupportedType whatever files exist.
        QTest::newRow("C# without its file") << Sample::CSharp << all << ""
                                             << std::optional(Error::FileNotFound);
        QTest::newRow("script") << Sample::Script << all << ""
                                << std::optional(Error::UnsupportedType);
    }

    void sampleBuildFile()
    {
        QFETCH(Pr::Sample::Type, type);
        QFETCH(QStringList, files);
        QFETCH(QString, expected);
        QFETCH(std::optional<Error>, error);

        QTemporaryDir sdkDir;
        QVERIFY(sdkDir.isValid());
        // The "^" pattern matches at the start of each name, so every file gets the samples/demo/
        // prefix; for example, demo.pro becomes samples/demo/demo.pro.
        QVERIFY(Fakes::makeTree(sdkDir.path(), QStringList(files).replaceInStrings(
                                                     QRegularExpression("^"), "samples/demo/")));
        Pr::Sdk sdk;
        sdk.path = sdkDir.path();
        Pr::Sample sample;
        sample.type = type;
        sample.path = QStringLiteral("samples/demo");
        sample.project = QStringLiteral("demo");

        const auto result = Pr::getProjectFilepath(sample, sdk);
        // A found file comes back as its full path under the SDK folder; a failure must carry the
        // expected Error.
        QCOMPARE(result.has_value(), !error);
        if (error)
            QCOMPARE(result.error(), *error);
        else
            QCOMPARE(*result, sdkDir.filePath("samples/demo/" + expected));
    }

    void vscodeFiles()
    {
        QTemporaryDir project;
        QVERIFY(project.isValid());
        QVERIFY(!Pr::hasVscodeFiles(project.path()));
        // A plain file called .vscode does not count. Once it is removed, the entry with a
        // trailing slash creates a folder, which does count.
        QVERIFY(Fakes::makeTree(project.path(), {".vscode"}));
        QVERIFY(!Pr::hasVscodeFiles(project.path()));
        QVERIFY(QFile::remove(project.filePath(".vscode")));
        QVERIFY(Fakes::makeTree(project.path(), {".vscode/"}));
        QVERIFY(Pr::hasVscodeFiles(project.path()));
    }

    void containsIgnoresCase()
    {
        // Membership ignores letter case both ways: "ALPHA" finds "Alpha", and "Beta" finds
        // "beta".
        const std::vector<QStringView> views{u"Alpha", u"beta"};
        QVERIFY(Pr::contains(views, u"ALPHA"));
        QVERIFY(Pr::contains(views, u"Beta"));
        QVERIFY(!Pr::contains(views, u"gamma"));
    }
};

QTEST_GUILESS_MAIN(tst_NameRules)
#include "tst_namerules.moc"
