#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>
#include <QVector>

#include <ostream>

// Project templates of the web service and their downloadable versions. Unlike the other
// catalogue records these convert while reading: identifiers become Latin-1 bytes, texts separated
// by commas become lists and sizes become numbers. The readers never fail and never drop an
// element.
namespace Rest {

struct TemplateVersion
{
    QByteArray id; // "internal_id"
    QString version;
    QString os; // "windows", "linux" or "cross"
    QStringList dependency; // neither this nor the three texts below are compared or written
    QString features;
    QString customApp;
    QString startingWorld;
    QStringList api;
    QString precision;
    QStringList binariesType;
    QStringList plugins;
    quint64 uncompressedSize = 0; // bytes
    quint64 size = 0; // bytes of the download
    bool isAvailable = false;

    // A value that is not an object gives a version of defaults.
    static TemplateVersion fromJson(const QJsonValue &value);
};

struct Template
{
    QString name;
    QString category; // "topic"
    QString title;
    QString description;
    QString cardImage; // address of the card image
    QStringList images; // addresses
    QVector<QByteArray> products;
    QVector<TemplateVersion> versions;
    int versionsCount = 0; // as the service counts them; not checked against `versions`
    bool isEmptyTemplate = false; // neither compared nor written

    static Template fromJson(const QJsonObject &object);
};

bool operator==(const TemplateVersion &lhs, const TemplateVersion &rhs);
bool operator!=(const TemplateVersion &lhs, const TemplateVersion &rhs);
bool operator==(const Template &lhs, const Template &rhs);
bool operator!=(const Template &lhs, const Template &rhs);

// One-line debug forms.
std::ostream &operator<<(std::ostream &stream, const TemplateVersion &version);
std::ostream &operator<<(std::ostream &stream, const Template &templ);

} // namespace Rest
