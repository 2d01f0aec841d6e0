#include "NameRules.h"

#include <fs/SaveFile.h>
#include <fs/Utils.h>

#include <QFileInfo>
#include <QRegularExpression>

#include <array>

namespace Pr {

namespace {

constexpr int FILE_NAME_BYTES = 255;
// The longest name a creation derives from the project's and saves over: "<name>.world.meta",
// whose placeholders are replaced once it is copied. Every other derived name adds less, with
// the temporary name where it is saved: the project file 8 + 8 bytes, "<name>.vcxproj.filters"
// (only copied) 16.
constexpr int LONGEST_SAVED_SUFFIX_BYTES = int(sizeof(".world.meta")) - 1;

} // namespace

const int MAX_PROJECT_NAME_BYTES =
    FILE_NAME_BYTES - LONGEST_SAVED_SUFFIX_BYTES - Fs::SaveFile::TEMPORARY_NAME_EXTRA_BYTES;

namespace {

// "\z", not "$": "$" also matches before a final line feed.
const QRegularExpression &FILENAME_REGEXP()
{
    static const QRegularExpression re(QStringLiteral("^[\\w -]+\\z"),
                                       QRegularExpression::UseUnicodePropertiesOption);
    return re;
}

const QRegularExpression &IDENTIFIER_REGEXP()
{
    static const QRegularExpression re(QStringLiteral("^[a-zA-Z_][a-zA-Z_0-9]{0,254}\\z"));
    return re;
}

const QRegularExpression &FILEPATH_REGEXP()
{
    static const QRegularExpression re(QStringLiteral("^/[-+.*/\\\\\\w ]*\\z"),
                                       QRegularExpression::UseUnicodePropertiesOption);
    return re;
}

constexpr std::array<const char *, 24> RESERVED_NAMES = {
    "CON",  "PRN",  "AUX",  "NUL",  "COM1", "COM2", "COM3", "COM4", "COM5", "COM6", "COM7", "COM8",
    "COM9", "LPT1", "LPT2", "LPT3", "LPT4", "LPT5", "LPT6", "LPT7", "LPT8", "LPT9", "main", "editor",
};

// The first code point, which may lie outside the basic plane (a mathematical digit does).
bool startsWithDigit(const QString &name)
{
    const uint first = name.toUcs4().constFirst();
    if (first >= '0' && first <= '9')
        return true;
    return first >= 0x80 && QChar::category(first) == QChar::Number_DecimalDigit;
}

bool isShapedForFiles(const QString &name)
{
    const QChar blank(QLatin1Char(' '));
    // The make file's rules split the name at its blanks, so no word of it begins with "-".
    return !name.startsWith(blank) && !name.endsWith(blank) && !name.startsWith(QLatin1Char('-'))
           && !name.contains(QLatin1String(" -")) && name.toUtf8().size() <= MAX_PROJECT_NAME_BYTES;
}

} // namespace

tl::expected<void, Error> isValidFileName(const QString &name)
{
    if (name.isEmpty())
        return tl::make_unexpected(Error::Empty);
    if (startsWithDigit(name) || !FILENAME_REGEXP().match(name).hasMatch()
        || !isShapedForFiles(name))
        return tl::make_unexpected(Error::Invalid);
    for (const char *reserved : RESERVED_NAMES) {
        if (name == QLatin1String(reserved))
            return tl::make_unexpected(Error::ReservedName);
    }
    return {};
}

bool isWritableProjectName(const QString &name)
{
    return !name.isEmpty() && FILENAME_REGEXP().match(name).hasMatch();
}

bool isIdentifier(const QString &name)
{
    return IDENTIFIER_REGEXP().match(name).hasMatch();
}

tl::expected<void, Error> isValidFilePath(const QString &path)
{
    if (path.isEmpty())
        return tl::make_unexpected(Error::Empty);
    if (!FILEPATH_REGEXP().match(path).hasMatch())
        return tl::make_unexpected(Error::Invalid);
    return {};
}

QString makeNewProjectFilepath(const Config &config)
{
    return Fs::join(config.path, Fs::appendExtension(config.name, u"project"));
}

tl::expected<QString, Error> getProjectFilepath(const Sample &sample, const Sdk &sdk)
{
    const QString folder = Fs::join(sdk.path, sample.path);
    switch (sample.type) {
    case Sample::Cpp:
        for (const QString &file : {QStringLiteral("CMakeLists.txt"),
                                    Fs::appendExtension(sample.project, u"pro"),
                                    QStringLiteral("Makefile")}) {
            const QString path = Fs::join(folder, file);
            if (QFileInfo::exists(path))
                return path;
        }
        return tl::make_unexpected(Error::FileNotFound);
    case Sample::CSharp: {
        const QString path = Fs::join(folder, Fs::setExtension(sample.project, u"csproj"));
        if (QFileInfo::exists(path))
            return path;
        return tl::make_unexpected(Error::FileNotFound);
    }
    default:
        return tl::make_unexpected(Error::UnsupportedType);
    }
}

bool hasVscodeFiles(const QString &projectFolder)
{
    return QFileInfo(Fs::join(projectFolder, QStringLiteral(".vscode"))).isDir();
}

bool contains(const std::vector<QStringView> &views, QStringView text)
{
    for (QStringView view : views) {
        if (view.compare(text, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

} // namespace Pr
