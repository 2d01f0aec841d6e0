#pragma once

// The samples that an SDK describes in XML documents inside its folder.

#include <project/Error.h>

#include <tl/expected.hpp>
#include <tl/optional.hpp>

#include <pugixml.hpp>

#include <QMetaType>
#include <QString>
#include <QStringView>
#include <QVector>

#include <ostream>

namespace Pr {

struct Sample
{
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(Pr::Sample::Type type MEMBER type CONSTANT)
    Q_PROPERTY(QString path MEMBER path CONSTANT)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString description MEMBER description CONSTANT)
    Q_PROPERTY(QString project MEMBER project CONSTANT)
    Q_PROPERTY(QString args MEMBER args CONSTANT)
    Q_PROPERTY(QString command MEMBER command CONSTANT)
    Q_PROPERTY(QString dataPath MEMBER dataPath CONSTANT)

public:
    enum Type : qint32 {
        Cpp = 0,
        CSharp = 1,
        Script = 2,
    };
    Q_ENUM(Type)

    QString name;
    Type type = Cpp;
    // Relative to the SDK folder.
    QString path;
    QString title;
    QString description;
    // Base name of the sample's project file.
    QString project;
    QString args;
    QString command;
    QString dataPath;

    // UnsupportedType for an unknown "type", InvalidFormat for no element.
    static tl::expected<Sample, Error> fromXml(const pugi::xml_node &node);
    // The top-level "sample" of the text; InvalidFormat when the text does not parse.
    static tl::expected<Sample, Error> fromXml(const char *xml);
};

// The type is left out of the comparison.
bool operator==(const Sample &lhs, const Sample &rhs);
bool operator!=(const Sample &lhs, const Sample &rhs);
std::ostream &operator<<(std::ostream &out, const Sample &sample);

// Exact keys: letter case and blanks count.
tl::optional<Sample::Type> toSampleType(QStringView key);

struct SampleSection
{
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString imagePath MEMBER imagePath CONSTANT)
    Q_PROPERTY(QString description MEMBER description CONSTANT)
    Q_PROPERTY(QVector<Pr::Sample> samples MEMBER samples CONSTANT)

public:
    QString name;
    QString title;
    QString imagePath;
    QString description;
    // In document order; samples that do not read are left out.
    QVector<Sample> samples;

    // InvalidFormat for no element.
    static tl::expected<SampleSection, Error> fromXml(const pugi::xml_node &node);
    // The top-level "section" of the text; InvalidFormat when the text does not parse.
    static tl::expected<SampleSection, Error> fromXml(const char *xml);
};

bool operator==(const SampleSection &lhs, const SampleSection &rhs);
bool operator!=(const SampleSection &lhs, const SampleSection &rhs);
std::ostream &operator<<(std::ostream &out, const SampleSection &section);

// The sections of a document whose top-level element is "samples"; sections that do not read are
// left out. InvalidFormat without that element.
tl::expected<QVector<SampleSection>, Error> getSamplesFromXml(const pugi::xml_document &document);

} // namespace Pr

Q_DECLARE_METATYPE(Pr::Sample)
Q_DECLARE_METATYPE(Pr::SampleSection)
