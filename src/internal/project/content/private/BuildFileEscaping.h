#pragma once

// How each build-file format writes a value that holds its special characters. Ordinary values
// come out unchanged, so a plain project's files hold exactly the template's text and the values.
// Source paths are the user's (any character), world names come from manifests and project files.

#include <project/processing/FileOperations.h>

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <functional>

namespace Pr::Private {

// XML text and attribute values: "&", "<", ">", '"' and "'" as entities.
QString escapeXml(const QString &text);
// A value that MSBuild reads, before its XML escape: the characters it would take as property,
// item or metadata references, list separators or wildcards ("%", "$", "@", "'", ";", "?", "*")
// as MSBuild's "%XX" escapes, which it turns back into the characters.
QString escapeMsBuild(const QString &text);
// The inside of a JSON string: quote and backslash behind a backslash, control characters as
// "\u00XX".
QString escapeJsonString(const QString &text);
// A word of a make file: a blank as "\ ", "$" as "$$", "#" as "\#".
QString escapeMakeWord(const QString &text);
// A make value whose blanks separate words: only "$", "#", and a backslash where make would read
// it (before "#" or at the end of the line) followed by an empty reference.
QString escapeMakeValue(const QString &text);
// Whether every build file can list the file, relative to the build file: only letters and
// digits of any script, marks, blanks and "_-.+,/@=". The tools and the shells of their rules
// take every other character for syntax somewhere (make has no escape for ";", ":", "|" or
// wildcards in a list, qmake's make file hands names to the shell unquoted), so a name holding
// one is left out of every list alike. Each word of the path (split at "/" and at blanks, as the
// make file's rules split it) begins with a letter, a digit, a mark or one of "_.+,=": the rules
// hand the compiler, the linker and moc object files named after the file alone, where "-" would
// begin an option and "@" a file of options, and no tool keeps an empty word.
bool isListableName(QStringView relativePath);
// A file of a CMake list below the list's folder, one that isListableName takes, as one
// argument relative to that folder, in double quotes when it holds a blank. CMake takes the
// folder from where the list lies; written out, a ";" in it would split the entry and a "${"
// would be expanded again.
QString cmakeListEntry(const QString &relativePath);
// A file entry of a qmake list, one that isListableName takes: in double quotes when it holds
// a blank, which qmake keeps whole (its quote() splits at commas and trims blanks).
QString escapeQMakeEntry(const QString &entry);
// A qmake value, quoted or not: "$" and "#" as qmake's literal variables, backslash and '"'
// behind a backslash.
QString escapeQMakeValue(const QString &text);

// The pairs with the value of each listed placeholder (every one when the list is empty) passed
// through the escape; the values are UTF-8.
Replacements escapedValues(Replacements pairs,
                           const std::function<QString(const QString &)> &escape,
                           const QVector<QByteArray> &placeholders = {});

} // namespace Pr::Private
