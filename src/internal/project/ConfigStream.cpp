/*
 * Writes and reads project requests and their parts field by field in a fixed order, and each
 * reader mirrors its writer. Lists travel as a 32-bit count followed by their elements. On
 * reading, readCount rejects impossible counts, readList stops at the first failed element, and
 * each list reader empties its target when the stream has gone bad. Enumerations travel as 32-bit
 * integers. A reader overwrites only the fields its record holds, so fields outside it keep the
 * target's values.
 */
#include "ConfigStream.h"

#include <QIODevice>

#include <type_traits>

namespace Pr {
namespace {

// The smallest record of any counted list (a text's or an integer's length) takes four bytes.
constexpr qint64 MIN_ELEMENT_SIZE = 4;

// The element count of a list. A count that cannot be true of the data (negative, or more
// elements than the bytes left can hold) marks the stream corrupt instead of driving a loop or
// an allocation: saved requests may be damaged.
int readCount(QDataStream &in)
{
    qint32 count = 0;
    in >> count;
    // A failed read of the count itself leaves the status as the stream set it, and the caller
    // gets an empty list.
    if (in.status() != QDataStream::Ok)
        return 0;
    const QIODevice *device = in.device();
    // Only a random-access device reports how much is left; a sequential one, such as a socket,
    // may hold more than bytesAvailable shows, so its counts are not bounded here. With 100 bytes
    // left, a count of 26 is rejected (100 / 4 = 25), and 25 is accepted.
    const bool tooLarge = device && !device->isSequential()
        && count > device->bytesAvailable() / MIN_ELEMENT_SIZE;
    if (count < 0 || tooLarge) {
        in.setStatus(QDataStream::ReadCorruptData);
        return 0;
    }
    return count;
}

template <typename ReadOne>
void readList(QDataStream &in, ReadOne readOne)
{
    const int count = readCount(in);
    // Stops at the first element that leaves the stream bad, so a corrupt list ends at once
    // instead of running through count failed reads.
    for (int i = 0; i < count && in.status() == QDataStream::Ok; ++i)
        readOne();
}

void readTexts(QDataStream &in, QStringList &texts)
{
    texts.clear();
    readList(in, [&] {
        QString text;
        in >> text;
        texts.append(text);
    });
    // A partial list is dropped whole, so a bad stream never leaves only some texts of the record
    // in the target.
    if (in.status() != QDataStream::Ok)
        texts.clear();
}

void writeTexts(QDataStream &out, const QStringList &texts)
{
    out << quint32(texts.size());
    for (const QString &text : texts)
        out << text;
}

template <typename Ref>
void readRefs(QDataStream &in, QVariantList &list)
{
    list.clear();
    readList(in, [&] {
        Ref ref;
        in >> ref;
        // Each element is wrapped in a QVariant of its own type, which is what writeRefs unwraps
        // with value<Ref>().
        list.append(QVariant::fromValue(ref));
    });
    if (in.status() != QDataStream::Ok)
        list.clear();
}

template <typename Ref>
void writeRefs(QDataStream &out, const QVariantList &list)
{
    out << qint32(list.size());
    for (const QVariant &item : list)
        out << item.value<Ref>();
}

template <typename Enum>
void writeEnum(QDataStream &out, Enum value)
{
    out << qint32(value);
}

// Narrow enumerations are stored widened; reading cuts them back to their width.
template <typename Enum>
void readEnum(QDataStream &in, Enum &value)
{
    qint32 number = 0;
    in >> number;
    // The number is cut to the underlying type and then taken as the enumeration without a range
    // check. With an 8-bit underlying type, a stored 0x0102 becomes 0x02.
    value = Enum(static_cast<std::underlying_type_t<Enum>>(number));
}

// Shared by Addon and Asset, which both pass here as PackageRef; readRef must take the fields in
// this same order.
QDataStream &writeRef(QDataStream &out, const PackageRef &ref)
{
    out << ref.id << ref.version << ref.name << ref.title << ref.description
        << ref.extern_plugin << ref.thumb_url;
    writeEnum(out, ref.os);
    writeEnum(out, ref.precision);
    return out;
}

QDataStream &readRef(QDataStream &in, PackageRef &ref)
{
    in >> ref.id >> ref.version >> ref.name >> ref.title >> ref.description >> ref.extern_plugin
        >> ref.thumb_url;
    readEnum(in, ref.os);
    readEnum(in, ref.precision);
    return in;
}

} // namespace

QDataStream &operator<<(QDataStream &out, const Config &config)
{
    out << config.id << config.name << config.displayName << config.path << config.defaultWorld
        << config.args << config.defines << config.command << config.startingWorld;
    writeTexts(out, config.plugins);
    writeRefs<Addon>(out, config.addons);
    writeRefs<Asset>(out, config.assets);
    out << config.editorPluginName << config.editorPluginVendor << config.enginePluginName
        << config.enginePluginVendor << config.sdkId << config.demoId << config.samplesPackId
        << config.templateId << config.templateName << config.templateVersion;
    writeEnum(out, config.binType);
    // Uses the same count-then-elements form that readList reads back through readCount.
    out << qint32(config.appTemplates.size());
    for (const AppTemplate appTemplate : config.appTemplates)
        writeEnum(out, appTemplate);
    writeEnum(out, config.appApi);
    writeEnum(out, config.precision);
    writeEnum(out, config.os);
    // The bools follow as one byte each, in the order the reader expects.
    out << config.componentSystem << config.runtimeGenerator << config.buildTool
        << config.ferrowDistributed << config.aiDocs << config.editorPlugin
        << config.enginePlugin;
    return out << config.runSettings << config.editSettings << config.ideSettings
               << config.videoSettings;
}

QDataStream &operator>>(QDataStream &in, Config &config)
{
    in >> config.id >> config.name >> config.displayName >> config.path >> config.defaultWorld
        >> config.args >> config.defines >> config.command >> config.startingWorld;
    readTexts(in, config.plugins);
    readRefs<Addon>(in, config.addons);
    readRefs<Asset>(in, config.assets);
    in >> config.editorPluginName >> config.editorPluginVendor >> config.enginePluginName
        >> config.enginePluginVendor >> config.sdkId >> config.demoId >> config.samplesPackId
        >> config.templateId >> config.templateName >> config.templateVersion;
    readEnum(in, config.binType);
    // Cleared first, so reading into a Config that is already filled does not append to its old
    // templates.
    config.appTemplates.clear();
    readList(in, [&] {
        AppTemplate appTemplate = AppTemplate::Empty;
        readEnum(in, appTemplate);
        config.appTemplates.append(appTemplate);
    });
    // A corrupt or short list leaves no templates instead of only part of them.
    if (in.status() != QDataStream::Ok)
        config.appTemplates.clear();
    readEnum(in, config.appApi);
    readEnum(in, config.precision);
    readEnum(in, config.os);
    in >> config.componentSystem >> config.runtimeGenerator >> config.buildTool
        >> config.ferrowDistributed >> config.aiDocs >> config.editorPlugin >> config.enginePlugin;
    // The four settings come last, in the writer's order; a missing one resets the target's
    // optional.
    return in >> config.runSettings >> config.editSettings >> config.ideSettings
              >> config.videoSettings;
}

QDataStream &operator<<(QDataStream &out, const Addon &addon)
{
    return writeRef(out, addon);
}

QDataStream &operator<<(QDataStream &out, const Asset &asset)
{
    return writeRef(out, asset);
}

QDataStream &operator>>(QDataStream &in, Addon &addon)
{
    return readRef(in, addon);
}

QDataStream &operator>>(QDataStream &in, Asset &asset)
{
    return readRef(in, asset);
}

QDataStream &operator<<(QDataStream &out, const RunSettings &settings)
{
    writeEnum(out, settings.app);
    out << settings.filename << settings.args;
    writeTexts(out, settings.rpath);
    return out << settings.microprofile << settings.debug;
}

QDataStream &operator>>(QDataStream &in, RunSettings &settings)
{
    readEnum(in, settings.app);
    in >> settings.filename >> settings.args;
    // rpath uses the same list form as plugins, so a corrupt count empties it.
    readTexts(in, settings.rpath);
    return in >> settings.microprofile >> settings.debug;
}

QDataStream &operator<<(QDataStream &out, const EditSettings &settings)
{
    return out << settings.args << settings.microprofile << settings.debug;
}

QDataStream &operator>>(QDataStream &in, EditSettings &settings)
{
    return in >> settings.args >> settings.microprofile >> settings.debug;
}

QDataStream &operator<<(QDataStream &out, const IdeSettings &settings)
{
    writeEnum(out, settings.tool);
    return out << settings.appName << settings.args;
}

QDataStream &operator>>(QDataStream &in, IdeSettings &settings)
{
    readEnum(in, settings.tool);
    return in >> settings.appName >> settings.args;
}

QDataStream &operator<<(QDataStream &out, const VideoSettings &settings)
{
    writeEnum(out, settings.videoApp);
    writeEnum(out, settings.resolutionPreset);
    writeEnum(out, settings.monitorMode);
    writeEnum(out, settings.stereoMode);
    return out << settings.resolution << settings.fullscreen << settings.videoDebug
               << settings.offscreen;
}

// The four enumerations come before the plain fields, in the order the writer puts them.
QDataStream &operator>>(QDataStream &in, VideoSettings &settings)
{
    readEnum(in, settings.videoApp);
    readEnum(in, settings.resolutionPreset);
    readEnum(in, settings.monitorMode);
    readEnum(in, settings.stereoMode);
    return in >> settings.resolution >> settings.fullscreen >> settings.videoDebug
              >> settings.offscreen;
}

} // namespace Pr
