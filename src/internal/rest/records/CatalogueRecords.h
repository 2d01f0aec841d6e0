#pragma once

#include <QHash>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <ostream>

// The catalogue of the web service, one record per package, as the service sends it: members
// keep the texts that arrived (sizes, dates, lists separated by commas, addresses); the package
// layer converts and checks them. The readers never fail: a missing member, or one of another JSON
// type, leaves the field at its default.
//
// Each record has `==` and `!=` and a one-line debug form "{key:value, key:value, ...}".
namespace Rest {

// An engine SDK build.
struct Sdk
{
    QString name;
    QString internalId;
    QString internalVersion; // decimal digits
    QString edition;
    QString resource;
    qint64 timestamp = 0;
    QString type;
    QString version;
    QString os; // "windows", "linux" or "cross"
    QString uncompressedSize; // bytes, decimal digits
    QString size; // bytes, decimal digits
    QStringList products;
    QString stability;
    QString samplesMetaPath;

    static Sdk fromJson(const QJsonObject &object);
};

// The announcement of the newest SDK.
struct LatestSdk
{
    QString version;
    bool available = false; // read as true unless the service sends false
    QString devlogUrl; // the release notes

    static LatestSdk fromJson(const QJsonObject &object);
};

struct Demo
{
    QString title;
    QString name;
    QString os;
    QString dependency; // comma-separated
    QString package;
    QString packageSize;
    QString releaseDate; // yyyy-MM-dd
    QString version;
    QString resource;
    qint64 timestamp = 0;
    QString uncompressedSize;
    QString size;
    QString description;
    QString features;
    QString requirements;
    QString command;
    QString args;
    QString defines;
    QString path;
    QString startingWorld; // neither compared nor in the debug form
    QString customApp;
    QString precision;
    QString workflow;
    QString plugins; // comma-separated
    QString runWorkflow;
    QString projectTemplate;
    QString cardImage;
    QStringList images;
    QString thumb;

    static Demo fromJson(const QJsonObject &object);
};

enum class AddonKind {
    Addon,
    Asset,
};

// Add-ons and assets are described alike but are distinct types, so that one is never taken
// for the other.
template <AddonKind Kind>
struct AddonRecord
{
    QString title;
    QString name;
    QString os;
    QString resource;
    QString version;
    QString package;
    QString dependency; // comma-separated
    QString precision;
    QString releaseDate;
    qint64 timestamp = 0;
    QString command;
    QString args;
    QString externPlugin;
    QString samplePath;
    QString packageSize;
    QString uncompressedSize;
    QString size;
    QString description;
    QString features;
    QString requirements;
    QString cardImage;
    QStringList images;
    QString thumb;

    static AddonRecord fromJson(const QJsonObject &object);
};

using Addon = AddonRecord<AddonKind::Addon>;
using Asset = AddonRecord<AddonKind::Asset>;

extern template struct AddonRecord<AddonKind::Addon>;
extern template struct AddonRecord<AddonKind::Asset>;

// A documentation package.
struct Doc
{
    QString name;
    QString releaseDate;
    QString resource;
    qint64 timestamp = 0;
    QString version;
    QString uncompressedSize;
    QString size;

    static Doc fromJson(const QJsonObject &object);
};

struct Tool
{
    QString title;
    QString toolName; // "tool_name", written as "name" in the debug form
    QString os;
    QString resource;
    QString version;
    QString package;
    QString releaseDate;
    qint64 timestamp = 0;
    QString uncompressedSize;
    QString size;
    QString description;
    QString documentationUrl;
    QString cardImage;

    static Tool fromJson(const QJsonObject &object);
};

struct SamplePack
{
    QString title;
    QString name;
    QString os;
    QString resource;
    QString version;
    QString package;
    QString dependency; // comma-separated
    QString precision;
    QString releaseDate;
    qint64 timestamp = 0;
    QString packageSize;
    QString uncompressedSize;
    QString size;
    QString description;
    QString cardImage;

    static SamplePack fromJson(const QJsonObject &object);
};

// The newest version of this application.
struct Browser
{
    QString name;
    QString browserVersion;
    QString internalId; // neither compared nor in the debug form
    QString build;
    QString os;
    QString package;
    QString version;
    QString resource;
    QString releaseDate;
    qint64 timestamp = 0;
    QString uncompressedSize;
    QString size;
    QString notes;

    static Browser fromJson(const QJsonObject &object);
};

// Catalogues: package id to record.
using SdkDict = QHash<QString, Sdk>;
using DemoDict = QHash<QString, Demo>;
using AddonDict = QHash<QString, Addon>;
using AssetDict = QHash<QString, Asset>;
using DocDict = QHash<QString, Doc>;
using ToolDict = QHash<QString, Tool>;
using SamplesPackDict = QHash<QString, SamplePack>;

bool operator==(const Sdk &lhs, const Sdk &rhs);
bool operator!=(const Sdk &lhs, const Sdk &rhs);
std::ostream &operator<<(std::ostream &stream, const Sdk &sdk);

bool operator==(const LatestSdk &lhs, const LatestSdk &rhs);
bool operator!=(const LatestSdk &lhs, const LatestSdk &rhs);
std::ostream &operator<<(std::ostream &stream, const LatestSdk &latest);

bool operator==(const Demo &lhs, const Demo &rhs);
bool operator!=(const Demo &lhs, const Demo &rhs);
std::ostream &operator<<(std::ostream &stream, const Demo &demo);

template <AddonKind Kind>
bool operator==(const AddonRecord<Kind> &lhs, const AddonRecord<Kind> &rhs);
template <AddonKind Kind>
bool operator!=(const AddonRecord<Kind> &lhs, const AddonRecord<Kind> &rhs);
template <AddonKind Kind>
std::ostream &operator<<(std::ostream &stream, const AddonRecord<Kind> &record);

bool operator==(const Doc &lhs, const Doc &rhs);
bool operator!=(const Doc &lhs, const Doc &rhs);
std::ostream &operator<<(std::ostream &stream, const Doc &doc);

bool operator==(const Tool &lhs, const Tool &rhs);
bool operator!=(const Tool &lhs, const Tool &rhs);
std::ostream &operator<<(std::ostream &stream, const Tool &tool);

bool operator==(const SamplePack &lhs, const SamplePack &rhs);
bool operator!=(const SamplePack &lhs, const SamplePack &rhs);
std::ostream &operator<<(std::ostream &stream, const SamplePack &pack);

bool operator==(const Browser &lhs, const Browser &rhs);
bool operator!=(const Browser &lhs, const Browser &rhs);
std::ostream &operator<<(std::ostream &stream, const Browser &browser);

} // namespace Rest
