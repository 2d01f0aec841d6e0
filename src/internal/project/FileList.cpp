/*
 * Keeps the project's file list, a map from a project-relative path to a node holding tags,
 * systems, stamp, content digest and a saved mark, which is read from and written to a JSON array.
 * Paths come in with tags, and the recursive forms also tag every parent folder, creating entries
 * that are missing. Both writers keep only tagged entries, sorted by path, so an entry whose tags
 * are all removed disappears on the next save. Beside the map, the list holds diversions to side
 * files, sets of kept paths and made folders, and optional callbacks for journaling, placed
 * identities and claims; each callback is skipped while unset, and placed then returns an empty
 * Placed.
 */
#include "FileList.h"

#include "Logging.h"

#include <base/SoftAssert.h>
#include <fs/ContentDigest.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QVector>

#include <algorithm>
#include <utility>

namespace Pr::Private {
namespace {

// Earlier versions read no such member and write none: a list they saved judges by stamps alone.
constexpr char DIGEST_MEMBER[] = "xxh128";

// The text before the last "/", unless that "/" is the first character.
tl::optional<QString> parentOf(const QString &path)
{
    // Example: "a/b/c.txt" gives "a/b", then "a", then none, and "/a" also gives none. Only "/"
    // separates, so a path written with backslashes has no parent here.
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    if (slash <= 0)
        return tl::nullopt;
    return path.left(slash);
}

bool isDriveLetter(QStringView path)
{
    // A drive such as "C:" or "c:x" counts as absolute even without a slash after it.
    return path.size() >= 2 && path.at(1) == QLatin1Char(':') && path.at(0).isLetter();
}

} // namespace

bool FileList::isInsideProject(QStringView path)
{
    // Rooted paths with either kind of slash, and drive paths, are outside.
    if (path.startsWith(QLatin1Char('/')) || path.startsWith(QLatin1Char('\\'))
        || isDriveLetter(path))
        return false;
    int start = 0;
    // The loop runs to i == size so that the last segment is checked too. Only a segment of
    // exactly ".." is outside, so "a/../b" fails while "a/..b", "a/./b" and an empty path pass.
    for (int i = 0; i <= path.size(); ++i) {
        if (i == path.size() || path.at(i) == QLatin1Char('/') || path.at(i) == QLatin1Char('\\')) {
            if (path.mid(start, i - start) == QLatin1String(".."))
                return false;
            start = i + 1;
        }
    }
    return true;
}

void FileList::add(const QString &path)
{
    BASE_ASSERT(isInsideProject(path), return);
    // An existing entry's tags, systems and stamps are left as they are.
    if (!data_.contains(path))
        data_.insert(path, Node());
}

void FileList::add(const QString &path, const QString &tag)
{
    BASE_ASSERT(isInsideProject(path), return);
    // operator[] creates the entry when the path is new, so this also adds the path.
    data_[path].tags.insert(tag);
}

void FileList::addRecursively(const QString &path, const QString &tag)
{
    BASE_ASSERT(isInsideProject(path), return);
    // A loop instead of the mutual recursion of the two operations: deep paths cannot exhaust
    // the stack.
    tl::optional<QString> current = path;
    // Example: "a/b/c.txt" with tag t tags "a/b/c.txt", "a/b" and "a", creating each entry that is
    // missing.
    while (current) {
        data_[*current].tags.insert(tag);
        current = parentOf(*current);
    }
}

void FileList::appendTag(const QString &path, const QString &tag)
{
    BASE_ASSERT(!tag.isEmpty(), return);
    const auto it = data_.find(path);
    BASE_ASSERT(it != data_.end(), return);
    it->tags.insert(tag);
}

void FileList::appendTagRecursively(const QString &path, const QString &tag)
{
    const auto it = data_.find(path);
    BASE_ASSERT(it != data_.end(), return);
    it->tags.insert(tag);
    // The entry itself must already exist, but its parents need not: addRecursively creates the
    // missing ones.
    if (const tl::optional<QString> parent = parentOf(path))
        addRecursively(*parent, tag);
}

void FileList::removeTag(const QString &path, const QString &tag)
{
    const auto it = data_.find(path);
    // A missing path is ignored. The entry stays even when it loses its last tag; only the writers
    // leave it out.
    if (it != data_.end())
        it->tags.remove(tag);
}

void FileList::removeTags(const QString &path)
{
    const auto it = data_.find(path);
    if (it != data_.end())
        it->tags.clear();
}

void FileList::purgeTag(const QString &tag)
{
    for (Node &node : data_)
        node.tags.remove(tag);
}

void FileList::purgeTags(const QStringList &tags)
{
    for (const QString &tag : tags)
        purgeTag(tag);
}

void FileList::modifyTags(
    const std::function<void(const QString &path, QSet<QString> &tags, Utils::OsSet &os)> &modify)
{
    // The callback edits each entry's tags and systems in place. An entry it leaves untagged is
    // dropped from the next save.
    for (auto it = data_.begin(); it != data_.end(); ++it)
        modify(it.key(), it->tags, it->os);
}

tl::expected<QSet<QString>, Error> FileList::getTags(const QString &path) const
{
    // FileNotFound tells a path with no entry apart from one with an empty tag set.
    const auto it = data_.constFind(path);
    if (it == data_.cend())
        return tl::make_unexpected(Error::FileNotFound);
    return it->tags;
}

QSet<QString> FileList::getTags() const
{
    QSet<QString> tags;
    for (const Node &node : data_)
        tags.unite(node.tags);
    return tags;
}

void FileList::setHash(const QString &path, QString stamp)
{
    const auto it = data_.find(path);
    BASE_ASSERT(it != data_.end(), return);
    it->hash = std::move(stamp);
    // A digest set before this call is lost, so setDigest must follow setHash if the entry is to
    // keep one.
    it->digest.clear();
}

void FileList::clearHash(const QString &path)
{
    const auto it = data_.find(path);
    if (it != data_.end()) {
        it->hash.clear();
        it->digest.clear();
        // Recorded anew by this run, to be stamped at its end.
        it->saved = false;
    }
}

void FileList::setDigest(const QString &path, QByteArray digest)
{
    const auto it = data_.find(path);
    BASE_ASSERT(it != data_.end(), return);
    // The digest is stored as given, with no check of its form. Only fromJson leaves out a digest
    // of unknown form.
    it->digest = std::move(digest);
}

bool FileList::isSaved(const QString &path) const
{
    const auto it = data_.constFind(path);
    // Returns false for a missing path. fromJson marks every entry it reads as saved, and
    // clearHash unmarks it.
    return it != data_.cend() && it->saved;
}

QByteArray FileList::getDigest(const QString &path) const
{
    const auto it = data_.constFind(path);
    return it == data_.cend() ? QByteArray() : it->digest;
}

void FileList::divert(const QString &path, const QString &sideFile)
{
    diverted_.insert(path, sideFile);
}

void FileList::undivert(const QString &path)
{
    diverted_.remove(path);
}

QString FileList::writtenPath(const QString &path) const
{
    // Returns the side file the path was diverted to, or the path itself when it has none.
    return diverted_.value(path, path);
}

void FileList::keepInPlace(const QString &path)
{
    kept_in_place_.insert(path);
}

QStringList FileList::keptInPlace() const
{
    QStringList kept(kept_in_place_.begin(), kept_in_place_.end());
    kept.sort();
    return kept;
}

void FileList::keepUsersEntry(const QString &path)
{
    kept_users_entries_.insert(path);
}

QStringList FileList::keptUsersEntries() const
{
    QStringList kept(kept_users_entries_.begin(), kept_users_entries_.end());
    kept.sort();
    return kept;
}

void FileList::noteMadeFolder(const QString &path)
{
    made_folders_.insert(path);
}

void FileList::keepUntilPlaced(const QString &path)
{
    kept_until_placed_.insert(path);
}

QVector<QPair<QString, QString>> FileList::diversions() const
{
    QVector<QPair<QString, QString>> all;
    all.reserve(diverted_.size());
    for (auto it = diverted_.cbegin(); it != diverted_.cend(); ++it)
        all.append({it.key(), it.value()});
    // Sorted by path, then by side file.
    std::sort(all.begin(), all.end());
    return all;
}

void FileList::setPlacementJournal(PlacementJournal journal)
{
    placement_journal_ = std::move(journal);
}

void FileList::setPlacementsJournal(PlacementsJournal journal)
{
    placements_journal_ = std::move(journal);
}

void FileList::setFolderJournal(FolderJournal journal)
{
    folder_journal_ = std::move(journal);
}

void FileList::journalFolder(PlacementStage stage, const QString &path, int holder) const
{
    if (folder_journal_)
        folder_journal_(stage, path, holder);
}

void FileList::journalPlacements(PlacementStage stage, const QVector<Placement> &placements) const
{
    // An empty batch reaches neither callback.
    if (placements.isEmpty())
        return;
    // The batch callback wins when both are set. Only without it does the per-placement callback
    // run, and that one receives each path and temporary name but not the digest or folder.
    if (placements_journal_) {
        placements_journal_(stage, placements);
        return;
    }
    if (!placement_journal_)
        return;
    for (const Placement &placement : placements)
        placement_journal_(stage, placement.path, placement.temporary);
}

void FileList::journalPlacement(PlacementStage stage, const QString &path, const QString &temporary,
                                const QByteArray &digest, int folder) const
{
    // A single placement is sent as a batch of one, with its last member left empty.
    journalPlacements(stage, {Placement{path, temporary, digest, folder, QString()}});
}

void FileList::setPlacedIdentity(PlacedIdentity identity)
{
    placed_identity_ = std::move(identity);
}

FileList::Placed FileList::placed(const QString &path) const
{
    return placed_identity_ ? placed_identity_(path) : Placed();
}

void FileList::setClaimTaking(ClaimTaking take)
{
    claim_taking_ = std::move(take);
}

void FileList::takeClaim(const QString &path) const
{
    if (claim_taking_)
        claim_taking_(path);
}

tl::expected<QString, Error> FileList::getHash(const QString &path) const
{
    const auto it = data_.constFind(path);
    if (it == data_.cend())
        return tl::make_unexpected(Error::FileNotFound);
    return it->hash;
}

void FileList::addOs(const QString &path, Utils::OsType os)
{
    const auto it = data_.find(path);
    if (it != data_.end())
        it->os.add(os);
}

void FileList::addOsRecursively(const QString &path, Utils::OsType os)
{
    tl::optional<QString> current = path;
    while (current) {
        const auto it = data_.find(*current);
        // Unlike addRecursively, this stops at the first missing entry instead of creating it: for
        // "a/b/c" with no "a/b" entry, only "a/b/c" gets the system.
        if (it == data_.end())
            return;
        it->os.add(os);
        current = parentOf(*current);
    }
}

void FileList::addOsToAll(Utils::OsType os)
{
    for (Node &node : data_)
        node.os.add(os);
}

tl::expected<Utils::OsSet, Error> FileList::getOs(const QString &path) const
{
    const auto it = data_.constFind(path);
    if (it == data_.cend())
        return tl::make_unexpected(Error::FileNotFound);
    return it->os;
}

QStringList FileList::findUntagged() const
{
    QStringList paths;
    for (auto it = data_.cbegin(); it != data_.cend(); ++it) {
        // These are the entries that neither writer will keep.
        if (it->tags.isEmpty())
            paths.append(it.key());
    }
    return paths;
}

QStringList FileList::findByTag(const QString &tag) const
{
    QStringList paths;
    for (auto it = data_.cbegin(); it != data_.cend(); ++it) {
        if (it->tags.contains(tag))
            paths.append(it.key());
    }
    return paths;
}

tl::expected<FileList, Error> FileList::fromJson(const QJsonArray &array)
{
    FileList list;
    for (const QJsonValue &element : array) {
        // One bad element fails the whole list: a non-object, or a missing or empty "file", gives
        // InvalidFormat.
        if (!element.isObject())
            return tl::make_unexpected(Error::InvalidFormat);
        const QJsonObject object = element.toObject();
        const QString path = object.value(QLatin1String("file")).toString();
        if (path.isEmpty())
            return tl::make_unexpected(Error::InvalidFormat);
        // A path outside the project costs only its own entry.
        if (!isInsideProject(path)) {
            qCWarning(log_cat) << "A project's file list names a path outside the project, left out:"
                               << path;
            continue;
        }
        Node node;
        // Tags that are not strings are read as empty strings.
        for (const QJsonValue &tag : object.value(QLatin1String("tags")).toArray())
            node.tags.insert(tag.toString());
        for (const QJsonValue &os : object.value(QLatin1String("os")).toArray())
            node.os.add(Utils::osTypeFromString(os.toString().toLatin1()));
        node.hash = object.value(QLatin1String("hash")).toString();
        // Everything read back from the file counts as saved until clearHash says otherwise.
        node.saved = true;
        // One of no known form tells nothing of the content: the stamp alone judges the file.
        const QByteArray digest = object.value(QLatin1String(DIGEST_MEMBER)).toString().toLatin1();
        // Without a stamp, the digest is dropped as well.
        if (!node.hash.isEmpty() && Fs::isContentDigest(digest))
            node.digest = digest;
        list.data_.insert(path, std::move(node));
    }
    return list;
}

namespace {

// The tagged entries, sorted by path.
QVector<FileList::Data::const_iterator> taggedInOrder(const FileList &list)
{
    // These are iterators, not copies: they point into the list and stay valid only while the list
    // is not modified.
    QVector<FileList::Data::const_iterator> tagged;
    tagged.reserve(list.size());
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (!it->tags.isEmpty())
            tagged.append(it);
    }
    std::sort(tagged.begin(), tagged.end(), [](FileList::Data::const_iterator lhs, FileList::Data::const_iterator rhs) {
        return lhs.key() < rhs.key();
    });
    return tagged;
}

// Sorted only so that saving an unchanged list rewrites the same text.
QStringList tagsInOrder(const FileList::Node &node)
{
    QStringList tags = node.tags.values();
    tags.sort();
    return tags;
}

QStringList systemsOf(const FileList::Node &node)
{
    QStringList systems;
    // Systems are written in the order of SUPPORTED_OSES; a system outside it is not written.
    for (const Utils::OsType os : Utils::SUPPORTED_OSES) {
        if (node.os.contains(os))
            systems.append(QString::fromLatin1(Utils::osTypeToString(os)));
    }
    return systems;
}

// A JSON string as the document's writer gives it. Plain ASCII is written as it is; anything else
// goes through the writer itself, so that every escape and encoding stays its own.
void appendString(QByteArray &json, const QString &text)
{
    const bool plain = std::all_of(text.begin(), text.end(), [](QChar c) {
        const ushort u = c.unicode();
        // Characters from space up to 0x7F, other than the quote and the backslash, need no escape
        // in JSON, so their JSON text is the string itself.
        return u >= 0x20 && u < 0x80 && u != '"' && u != '\\';
    });
    if (plain) {
        // Straight into the text, with no copy of its own on the way: a list is tens of
        // thousands of them.
        const int at = json.size();
        // Two more bytes are needed for the quotes; each QChar of plain text takes one byte.
        json.resize(at + text.size() + 2);
        char *out = json.data() + at;
        *out++ = '"';
        for (const QChar c : text)
            *out++ = char(c.unicode());
        *out = '"';
        return;
    }
    // Writes a one-element array compactly, such as ["a\"b"], and keeps everything between the
    // brackets, which is the quoted and escaped text.
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    json.append(array.constData() + 1, array.size() - 2);
}

// The members of an indented array of strings, each on a line of its own.
void appendStrings(QByteArray &json, const QStringList &texts, const QByteArray &indent)
{
    for (int i = 0; i < texts.size(); ++i) {
        json += indent;
        appendString(json, texts.at(i));
        // A comma follows every item but the last; an empty list appends nothing.
        json += i + 1 < texts.size() ? ",\n" : "\n";
    }
}

} // namespace

QJsonArray FileList::toJson(const FileList &list)
{
    QJsonArray array;
    for (const Data::const_iterator &it : taggedInOrder(list)) {
        QJsonObject object;
        object.insert(QLatin1String("file"), it.key());
        object.insert(QLatin1String("hash"), it->hash);
        object.insert(QLatin1String("tags"), QJsonArray::fromStringList(tagsInOrder(*it)));
        // The os and digest members are left out when empty, as appendIndentedJson also does.
        if (it->os.any())
            object.insert(QLatin1String("os"), QJsonArray::fromStringList(systemsOf(*it)));
        if (!it->digest.isEmpty())
            object.insert(QLatin1String(DIGEST_MEMBER), QString::fromLatin1(it->digest));
        array.append(object);
    }
    return array;
}

void FileList::appendIndentedJson(QByteArray &json, const FileList &list, int level)
{
    const auto tagged = taggedInOrder(list);
    // Example at level 2: the closing bracket is indented 8 spaces, each element's braces 12, its
    // members 16 and their list items 20. The opening bracket gets no indent and is written where
    // the text already ends.
    const QByteArray close(4 * level, ' ');
    const QByteArray element(4 * (level + 1), ' ');
    const QByteArray member(4 * (level + 2), ' ');
    const QByteArray item(4 * (level + 3), ' ');
    // Pieces appended one by one, never joined into a copy first: the text of a big project is
    // megabytes, grown in place.
    json.reserve(json.size() + int(tagged.size()) * (256 + 4 * level) + 16);
    json += "[\n";
    for (int i = 0; i < tagged.size(); ++i) {
        const Data::const_iterator &it = tagged.at(i);
        json += element;
        json += "{\n";
        json += member;
        // Members are written in alphabetical order (file, hash, os, tags, digest), the same order
        // in which QJsonObject keeps the keys that toJson writes.
        json += "\"file\": ";
        appendString(json, it.key());
        json += ",\n";
        json += member;
        json += "\"hash\": ";
        appendString(json, it->hash);
        json += ",\n";
        if (it->os.any()) {
            json += member;
            json += "\"os\": [\n";
            appendStrings(json, systemsOf(*it), item);
            json += member;
            json += "],\n";
        }
        json += member;
        json += "\"tags\": [\n";
        appendStrings(json, tagsInOrder(*it), item);
        json += member;
        // No comma here: the digest member, when present, adds its own separator first.
        json += "]";
        if (!it->digest.isEmpty()) {
            json += ",\n";
            json += member;
            json += "\"";
            json += DIGEST_MEMBER;
            json += "\": \"";
            json += it->digest;
            json += "\"";
        }
        json += "\n";
        json += element;
        // Every element but the last ends with a comma. Nothing follows the closing bracket, not
        // even a newline, so the caller continues from there.
        json += i + 1 < tagged.size() ? "},\n" : "}\n";
    }
    json += close;
    json += ']';
}

} // namespace Pr::Private
