/*
 * Builds the HTML pieces of the messages that report entries a configuration kept in, or added to,
 * a project. keptByKind splits the entries by kind, picks a translated sentence for each kind that
 * has entries through keptSentence, and fills it with the project name and a list from
 * listedInAMessage. That list names at most ten entries and counts the rest. entryKindAt sorts a
 * path on disk into the same three kinds.
 */
#include "MessageLists.h"

#include <QFileInfo>
#include <QObject>

#include <algorithm>

namespace App::Private {

namespace {

// The entries a message names; the rest are counted.
constexpr int ENTRIES_LISTED_IN_A_MESSAGE = 10;

} // namespace

QString listedInAMessage(int count, const std::function<QString(int)> &line)
{
    QString list;
    // Each listed line is preceded by <br>, so the list starts on a new line after the sentence; a
    // count of zero gives an empty string.
    for (int index = 0; index < std::min(count, ENTRIES_LISTED_IN_A_MESSAGE); ++index)
        list += QStringLiteral("<br>") + line(index);
    // Example: 13 entries give ten lines followed by "and 3 more".
    if (count > ENTRIES_LISTED_IN_A_MESSAGE)
        list += QStringLiteral("<br>") + QObject::tr("and %1 more").arg(count - ENTRIES_LISTED_IN_A_MESSAGE);
    return list;
}

EntryKind entryKindAt(const QString &path)
{
    const QFileInfo entry(path);
    // Checked first because QFileInfo::isDir follows links, which would report a link to a folder
    // as a Folder.
    if (entry.isSymLink())
        return EntryKind::Link;
    // A path that does not exist counts as a File.
    return entry.isDir() ? EntryKind::Folder : EntryKind::File;
}

QString keptSentence(KeptOutcome outcome, EntryKind kind)
{
    // By outcome, then by kind: file, folder, link.
    static const char *const sentences[4][3] = {
        {QT_TRANSLATE_NOOP("QObject", "These files of <b>%1</b> that you changed were left as they are; the "
                                      "program's versions were written beside them:%2"),
         QT_TRANSLATE_NOOP("QObject", "These folders of <b>%1</b> are yours and stand where the program places a "
                                      "file; they were left as they are, with what they hold, and the program's "
                                      "versions were written beside them:%2"),
         QT_TRANSLATE_NOOP("QObject", "These links of <b>%1</b> are yours; they were left as they are, and the "
                                      "program's versions were written beside them:%2")},
        {QT_TRANSLATE_NOOP("QObject", "These files of <b>%1</b> are yours, and were left where the program would "
                                      "have removed them:%2"),
         QT_TRANSLATE_NOOP("QObject", "These folders of <b>%1</b> are yours, and were left with what they hold "
                                      "where the program would have removed them:%2"),
         QT_TRANSLATE_NOOP("QObject", "These links of <b>%1</b> are yours, and were left where the program would "
                                      "have removed them:%2")},
        {QT_TRANSLATE_NOOP("QObject", "These files of <b>%1</b> are yours: the program places its own there only "
                                      "where none stands, and wrote nothing over them:%2"),
         QT_TRANSLATE_NOOP("QObject", "These folders of <b>%1</b> are yours: the program makes one there only "
                                      "where none stands, so they stay yours, with what you put in them:%2"),
         QT_TRANSLATE_NOOP("QObject", "These links of <b>%1</b> are yours: the program places its own there only "
                                      "where none stands, and wrote nothing over them:%2")},
        {QT_TRANSLATE_NOOP("QObject", "The configuration added these files to <b>%1</b>, which it did not "
                                      "have:%2"),
         QT_TRANSLATE_NOOP("QObject", "The configuration added these folders to <b>%1</b>, which it did not "
                                      "have:%2"),
         QT_TRANSLATE_NOOP("QObject", "The configuration added these links to <b>%1</b>, which it did not "
                                      "have:%2")},
    };
    // The enum values index the table directly, so KeptOutcome must lie in 0 to 3 and EntryKind in
    // 0 to 2, in the order file, folder, link. QT_TRANSLATE_NOOP only marks the texts; tr
    // translates them here in the QObject context.
    return QObject::tr(sentences[static_cast<int>(outcome)][static_cast<int>(kind)]);
}

QStringList keptByKind(const QVector<KeptEntry> &entries, const std::function<EntryKind(const KeptEntry &)> &kind,
                       KeptOutcome outcome, const std::function<QString(const KeptEntry &)> &line,
                       const QString &projectName)
{
    QStringList paragraphs;
    // Paragraphs come in the fixed order files, folders, links; a kind with no entries gives no
    // paragraph, and no entries at all give an empty list.
    for (const EntryKind shown : {EntryKind::File, EntryKind::Folder, EntryKind::Link}) {
        QVector<KeptEntry> ofKind;
        std::copy_if(entries.cbegin(), entries.cend(), std::back_inserter(ofKind),
                     [&](const KeptEntry &entry) { return kind(entry) == shown; });
        if (ofKind.isEmpty())
            continue;
        const QString list =
            listedInAMessage(ofKind.size(), [&ofKind, &line](int index) { return line(ofKind.at(index)); });
        // The two-argument arg fills %1 and %2 in one pass, so a project name that contains %2 is
        // not replaced by the list.
        paragraphs << keptSentence(outcome, shown).arg(projectName, list);
    }
    return paragraphs;
}

} // namespace App::Private
