/*
 * Reads, compares and prints the catalogue records from one field table per record type. Each
 * table pairs a JSON key with a pointer to a member, and readRecord, equalRecords and writeRecord
 * walk it in order, picking the readMember or writeMember overload and the == for the member's
 * type through std::visit. A macro stamps out fromJson, ==, != and << for each plain record;
 * AddonRecord gets the same as templates, explicitly instantiated for both of its kinds. LatestSdk
 * has no table and is handled by hand.
 */
#include "CatalogueRecords.h"

#include "private/DebugText.h"
#include "private/JsonValues.h"

#include <cstddef>
#include <variant>

namespace Rest {

namespace {

// Every catalogue record is described once, as a table of its JSON keys and members; reading,
// comparing and the debug form all walk that table in its order.
template <class Record>
struct Field
{
    // The JSON member readRecord looks up, and also the name in the debug form unless label is
    // set.
    const char *key;
    // The alternative held picks the readMember and writeMember overload and the == that run, so a
    // member of any other type needs a new alternative and its own overloads.
    std::variant<QString Record::*, qint64 Record::*, QStringList Record::*> member;
    // A field that is not shown is still read from JSON; it only drops out of == and the debug
    // form.
    bool shown = true; // compared and written in the debug form
    const char *label = nullptr; // in the debug form, when it differs from the key
};

void readMember(QString &member, const QJsonValue &value)
{
    // QJsonValue::toString gives an empty string for any value that is not a string, numbers
    // included.
    member = value.toString();
}

void readMember(qint64 &member, const QJsonValue &value)
{
    member = Private::toInt64(value);
}

void readMember(QStringList &member, const QJsonValue &value)
{
    member = Private::toTextList(value);
}

void writeMember(std::ostream &stream, const QString &member)
{
    stream << Private::Local8Bit{member};
}

void writeMember(std::ostream &stream, qint64 member)
{
    stream << member;
}

void writeMember(std::ostream &stream, const QStringList &member)
{
    // A list prints joined by commas, so ["a","b"] prints as a,b, and one element holding a comma
    // cannot be told from two.
    stream << Private::Local8Bit{member.join(QLatin1Char(','))};
}

// The record starts default-constructed, so members missing from the table keep their defaults;
// every listed key is looked up whether or not the object has it.
template <class Record, std::size_t N>
Record readRecord(const Field<Record> (&fields)[N], const QJsonObject &object)
{
    Record record;
    for (const Field<Record> &field : fields) {
        const QJsonValue value = Private::member(object, field.key);
        // The generic lambda is instantiated for each alternative; record.*member names the field,
        // and overload resolution on its type picks the readMember.
        std::visit([&](auto member) { readMember(record.*member, value); }, field.member);
    }
    return record;
}

// Returns false at the first shown field that differs; hidden fields always count as equal, so two
// Demos that differ only in startingWorld compare equal.
template <class Record, std::size_t N>
bool equalRecords(const Field<Record> (&fields)[N], const Record &lhs, const Record &rhs)
{
    for (const Field<Record> &field : fields) {
        const bool equal =
            !field.shown
            || std::visit([&](auto member) { return lhs.*member == rhs.*member; }, field.member);
        if (!equal)
            return false;
    }
    return true;
}

template <class Record, std::size_t N>
std::ostream &writeRecord(std::ostream &stream, const Field<Record> (&fields)[N],
                          const Record &record)
{
    // The first shown field opens the brace and later ones are preceded by ", ", giving {name:x,
    // os:y}; a table with no shown field would print only "}".
    const char *separator = "{";
    for (const Field<Record> &field : fields) {
        if (!field.shown)
            continue;
        // This is where label replaces the key, as with Tool's tool_name, which prints as "name:".
        stream << separator << (field.label ? field.label : field.key) << ':';
        std::visit([&](auto member) { writeMember(stream, record.*member); }, field.member);
        separator = ", ";
    }
    return stream << '}';
}

// The order here is the order in which fields are read, compared and printed.
const Field<Sdk> SDK_FIELDS[] = {
    {"name", &Sdk::name},
    {"internal_id", &Sdk::internalId},
    {"internal_version", &Sdk::internalVersion},
    {"edition", &Sdk::edition},
    {"resource", &Sdk::resource},
    {"timestamp", &Sdk::timestamp},
    {"type", &Sdk::type},
    {"version", &Sdk::version},
    {"os", &Sdk::os},
    {"uncompressed_size", &Sdk::uncompressedSize},
    {"size", &Sdk::size},
    {"products", &Sdk::products},
    {"stability", &Sdk::stability},
    {"samples_meta_path", &Sdk::samplesMetaPath},
};

// starting_world is read into the record but kept out of == and the debug form.
const Field<Demo> DEMO_FIELDS[] = {
    {"title", &Demo::title},
    {"name", &Demo::name},
    {"os", &Demo::os},
    {"dependency", &Demo::dependency},
    {"package", &Demo::package},
    {"package_size", &Demo::packageSize},
    {"release_date", &Demo::releaseDate},
    {"version", &Demo::version},
    {"resource", &Demo::resource},
    {"timestamp", &Demo::timestamp},
    {"uncompressed_size", &Demo::uncompressedSize},
    {"size", &Demo::size},
    {"description", &Demo::description},
    {"features", &Demo::features},
    {"requirements", &Demo::requirements},
    {"command", &Demo::command},
    {"args", &Demo::args},
    {"defines", &Demo::defines},
    {"path", &Demo::path},
    {"starting_world", &Demo::startingWorld, false},
    {"custom_app", &Demo::customApp},
    {"precision", &Demo::precision},
    {"workflow", &Demo::workflow},
    {"plugins", &Demo::plugins},
    {"run_workflow", &Demo::runWorkflow},
    {"project_template", &Demo::projectTemplate},
    {"card_image", &Demo::cardImage},
    {"images", &Demo::images},
    {"thumb", &Demo::thumb},
};

// A variable template: each AddonKind gets its own table with the same entries, since both kinds
// have the same member names.
template <AddonKind Kind>
const Field<AddonRecord<Kind>> ADDON_FIELDS[] = {
    {"title", &AddonRecord<Kind>::title},
    {"name", &AddonRecord<Kind>::name},
    {"os", &AddonRecord<Kind>::os},
    {"resource", &AddonRecord<Kind>::resource},
    {"version", &AddonRecord<Kind>::version},
    {"package", &AddonRecord<Kind>::package},
    {"dependency", &AddonRecord<Kind>::dependency},
    {"precision", &AddonRecord<Kind>::precision},
    {"release_date", &AddonRecord<Kind>::releaseDate},
    {"timestamp", &AddonRecord<Kind>::timestamp},
    {"command", &AddonRecord<Kind>::command},
    {"args", &AddonRecord<Kind>::args},
    {"extern_plugin", &AddonRecord<Kind>::externPlugin},
    {"sample_path", &AddonRecord<Kind>::samplePath},
    {"package_size", &AddonRecord<Kind>::packageSize},
    {"uncompressed_size", &AddonRecord<Kind>::uncompressedSize},
    {"size", &AddonRecord<Kind>::size},
    {"description", &AddonRecord<Kind>::description},
    {"features", &AddonRecord<Kind>::features},
    {"requirements", &AddonRecord<Kind>::requirements},
    {"card_image", &AddonRecord<Kind>::cardImage},
    {"images", &AddonRecord<Kind>::images},
    {"thumb", &AddonRecord<Kind>::thumb},
};

const Field<Doc> DOC_FIELDS[] = {
    {"name", &Doc::name},
    {"release_date", &Doc::releaseDate},
    {"resource", &Doc::resource},
    {"timestamp", &Doc::timestamp},
    {"version", &Doc::version},
    {"uncompressed_size", &Doc::uncompressedSize},
    {"size", &Doc::size},
};

// The only table with a label: the JSON key tool_name is printed as "name".
const Field<Tool> TOOL_FIELDS[] = {
    {"title", &Tool::title},
    {"tool_name", &Tool::toolName, true, "name"},
    {"os", &Tool::os},
    {"resource", &Tool::resource},
    {"version", &Tool::version},
    {"package", &Tool::package},
    {"release_date", &Tool::releaseDate},
    {"timestamp", &Tool::timestamp},
    {"uncompressed_size", &Tool::uncompressedSize},
    {"size", &Tool::size},
    {"description", &Tool::description},
    {"documentation_url", &Tool::documentationUrl},
    {"card_image", &Tool::cardImage},
};

const Field<SamplePack> SAMPLE_PACK_FIELDS[] = {
    {"title", &SamplePack::title},
    {"name", &SamplePack::name},
    {"os", &SamplePack::os},
    {"resource", &SamplePack::resource},
    {"version", &SamplePack::version},
    {"package", &SamplePack::package},
    {"dependency", &SamplePack::dependency},
    {"precision", &SamplePack::precision},
    {"release_date", &SamplePack::releaseDate},
    {"timestamp", &SamplePack::timestamp},
    {"package_size", &SamplePack::packageSize},
    {"uncompressed_size", &SamplePack::uncompressedSize},
    {"size", &SamplePack::size},
    {"description", &SamplePack::description},
    {"card_image", &SamplePack::cardImage},
};

// internal_id is read but, like Demo's starting_world, hidden from == and the debug form.
const Field<Browser> BROWSER_FIELDS[] = {
    {"name", &Browser::name},
    {"browser_version", &Browser::browserVersion},
    {"internal_id", &Browser::internalId, false},
    {"build", &Browser::build},
    {"os", &Browser::os},
    {"package", &Browser::package},
    {"version", &Browser::version},
    {"resource", &Browser::resource},
    {"release_date", &Browser::releaseDate},
    {"timestamp", &Browser::timestamp},
    {"uncompressed_size", &Browser::uncompressedSize},
    {"size", &Browser::size},
    {"notes", &Browser::notes},
};

} // namespace

// The reader, the comparisons and the debug form of a record described by a field table.
#define QUILLORY_CATALOGUE_RECORD(Record, fields)                                                  \
    Record Record::fromJson(const QJsonObject &object)                                            \
    {                                                                                              \
        return readRecord(fields, object);                                                         \
    }                                                                                              \
    bool operator==(const Record &lhs, const Record &rhs)                                          \
    {                                                                                              \
        return equalRecords(fields, lhs, rhs);                                                     \
    }                                                                                              \
    bool operator!=(const Record &lhs, const Record &rhs)                                          \
    {                                                                                              \
        return !(lhs == rhs);                                                                      \
    }                                                                                              \
    std::ostream &operator<<(std::ostream &stream, const Record &record)                           \
    {                                                                                              \
        return writeRecord(stream, fields, record);                                                \
    }

// Each line expands to fromJson, ==, != and << for one record; the macro is undefined right after,
// so the name stays within this file.
QUILLORY_CATALOGUE_RECORD(Sdk, SDK_FIELDS)
QUILLORY_CATALOGUE_RECORD(Demo, DEMO_FIELDS)
QUILLORY_CATALOGUE_RECORD(Doc, DOC_FIELDS)
QUILLORY_CATALOGUE_RECORD(Tool, TOOL_FIELDS)
QUILLORY_CATALOGUE_RECORD(SamplePack, SAMPLE_PACK_FIELDS)
QUILLORY_CATALOGUE_RECORD(Browser, BROWSER_FIELDS)

#undef QUILLORY_CATALOGUE_RECORD

template <AddonKind Kind>
AddonRecord<Kind> AddonRecord<Kind>::fromJson(const QJsonObject &object)
{
    // The same table walk as the plain records, through the table for this Kind.
    return readRecord(ADDON_FIELDS<Kind>, object);
}

template <AddonKind Kind>
bool operator==(const AddonRecord<Kind> &lhs, const AddonRecord<Kind> &rhs)
{
    return equalRecords(ADDON_FIELDS<Kind>, lhs, rhs);
}

template <AddonKind Kind>
bool operator!=(const AddonRecord<Kind> &lhs, const AddonRecord<Kind> &rhs)
{
    return !(lhs == rhs);
}

template <AddonKind Kind>
std::ostream &operator<<(std::ostream &stream, const AddonRecord<Kind> &record)
{
    return writeRecord(stream, ADDON_FIELDS<Kind>, record);
}

// These explicit instantiations emit the template definitions in this file for both kinds, so
// other files can use them; another AddonKind needs its own lines here, or its uses will not link.
template struct AddonRecord<AddonKind::Addon>;
template struct AddonRecord<AddonKind::Asset>;
template bool operator==(const Addon &, const Addon &);
template bool operator==(const Asset &, const Asset &);
template bool operator!=(const Addon &, const Addon &);
template bool operator!=(const Asset &, const Asset &);
template std::ostream &operator<<(std::ostream &, const Addon &);
template std::ostream &operator<<(std::ostream &, const Asset &);

// LatestSdk has no field table, so its reading, comparison and debug form are written out by hand
// below.
LatestSdk LatestSdk::fromJson(const QJsonObject &object)
{
    LatestSdk latest;
    latest.version = Private::text(object, "version");
    // toBool(true) makes a missing or non-boolean "available" read as true, unlike every other
    // boolean read in these records.
    latest.available = Private::member(object, "available").toBool(true);
    latest.devlogUrl = Private::text(object, "devlog_url");
    return latest;
}

bool operator==(const LatestSdk &lhs, const LatestSdk &rhs)
{
    // Compares every field LatestSdk reads, since no table and no shown flag apply here.
    return lhs.version == rhs.version && lhs.available == rhs.available
           && lhs.devlogUrl == rhs.devlogUrl;
}

bool operator!=(const LatestSdk &lhs, const LatestSdk &rhs)
{
    return !(lhs == rhs);
}

std::ostream &operator<<(std::ostream &stream, const LatestSdk &latest)
{
    // available prints as 1 or 0, not as true or false.
    return stream << "{version:" << Private::Local8Bit{latest.version}
                  << ", available:" << (latest.available ? 1 : 0)
                  << ", devlog_url:" << Private::Local8Bit{latest.devlogUrl} << '}';
}

} // namespace Rest
