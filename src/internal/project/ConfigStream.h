#pragma once

// The binary form of project requests inside the files of saved requests. The records carry no
// version of their own: the enclosing file's format version is the only mark, so the field order
// must never change. The caller checks the stream's status after each request.

#include <project/Config.h>
#include <project/LaunchSettings.h>
#include <project/PackageRef.h>
#include <project/VideoSettings.h>

#include <tl/optional.hpp>

#include <QDataStream>

namespace Pr {

QDataStream &operator<<(QDataStream &out, const Config &config);
QDataStream &operator<<(QDataStream &out, const Addon &addon);
QDataStream &operator<<(QDataStream &out, const Asset &asset);
QDataStream &operator<<(QDataStream &out, const RunSettings &settings);
QDataStream &operator<<(QDataStream &out, const EditSettings &settings);
QDataStream &operator<<(QDataStream &out, const IdeSettings &settings);
QDataStream &operator<<(QDataStream &out, const VideoSettings &settings);

// Each overwrites the fields of the value that its record holds.
QDataStream &operator>>(QDataStream &in, Config &config);
QDataStream &operator>>(QDataStream &in, Addon &addon);
QDataStream &operator>>(QDataStream &in, Asset &asset);
QDataStream &operator>>(QDataStream &in, RunSettings &settings);
QDataStream &operator>>(QDataStream &in, EditSettings &settings);
QDataStream &operator>>(QDataStream &in, IdeSettings &settings);
QDataStream &operator>>(QDataStream &in, VideoSettings &settings);

// A presence flag, then the record when there is one.
template <typename T>
QDataStream &operator<<(QDataStream &out, const tl::optional<T> &value)
{
    out << value.has_value();
    if (value)
        out << *value;
    return out;
}

// A present record is read into a fresh default value, so fields outside the record keep their
// defaults.
template <typename T>
QDataStream &operator>>(QDataStream &in, tl::optional<T> &value)
{
    bool present = false;
    in >> present;
    if (!present) {
        value.reset();
        return in;
    }
    T record;
    in >> record;
    value = std::move(record);
    return in;
}

} // namespace Pr
