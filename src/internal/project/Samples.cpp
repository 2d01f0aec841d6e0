/*
 * Reads the samples that an SDK lists in XML into Sample and SampleSection values, and gives both
 * types equality and stream printing. getSamplesFromXml walks each "section" child of the
 * top-level "samples" element. SampleSection::fromXml walks each "sample" child of a section, and
 * Sample::fromXml maps attributes and child texts onto fields. An element that fails to read is
 * dropped and does not fail its parent. The char-pointer overloads parse the text first, then hand
 * the named top-level element to the node readers.
 */
#include "Samples.h"

#include "private/KeyTable.h"
#include "private/Print.h"

#include <base/SoftAssert.h>

#include <tuple>

namespace Pr {
namespace {

using Private::quoted;

constexpr Private::Named<Sample::Type> SAMPLE_TYPES[] = {
    {Sample::Cpp, "cpp"},
    {Sample::CSharp, "csharp"},
    {Sample::Script, "script"},
};

// A missing attribute reads as an empty string, so absent fields end up empty and do not fail the
// read.
QString attribute(const pugi::xml_node &node, const char *name)
{
    return QString::fromUtf8(node.attribute(name).value());
}

// The first text or CDATA node of the child, as the document holds it.
QString childText(const pugi::xml_node &node, const char *name)
{
    return QString::fromUtf8(node.child(name).text().get());
}

// These are the fields equality looks at; since != negates ==, a change here changes both
// operators.
auto comparedFields(const Sample &s)
{
    return std::tie(s.name, s.path, s.title, s.description, s.project, s.args, s.command,
                    s.dataPath);
}

// Samples are compared element-wise with Sample's ==, so a section's comparison also ignores each
// sample's type.
auto fields(const SampleSection &s)
{
    return std::tie(s.name, s.title, s.imagePath, s.description, s.samples);
}

// A null pointer is parsed as empty text, which does not load. Text that loads but lacks the named
// top-level element yields an empty node, which the node reader turns into InvalidFormat.
template <typename Value>
tl::expected<Value, Error> readTopLevel(const char *xml, const char *name)
{
    pugi::xml_document document;
    if (!document.load_string(xml ? xml : ""))
        return tl::make_unexpected(Error::InvalidFormat);
    return Value::fromXml(document.child(name));
}

} // namespace

tl::expected<Sample, Error> Sample::fromXml(const pugi::xml_node &node)
{
    // The second argument of the assertion is what runs when its check fails, so an empty node
    // returns early.
    BASE_ASSERT(!node.empty(), return tl::make_unexpected(Error::InvalidFormat));
    const tl::optional<Type> type_re = toSampleType(attribute(node, "type"));
    // An unknown or absent type attribute stops the read before any field is set.
    BASE_ASSERT(type_re, return tl::make_unexpected(Error::UnsupportedType));

    Sample sample;
    sample.type = *type_re;
    sample.name = attribute(node, "name");
    sample.path = attribute(node, "path");
    sample.title = childText(node, "title");
    sample.description = childText(node, "description");
    sample.project = childText(node, "project");
    sample.args = childText(node, "args");
    sample.command = childText(node, "command");
    sample.dataPath = childText(node, "data");
    return sample;
}

tl::expected<Sample, Error> Sample::fromXml(const char *xml)
{
    return readTopLevel<Sample>(xml, "sample");
}

bool operator==(const Sample &lhs, const Sample &rhs)
{
    return comparedFields(lhs) == comparedFields(rhs);
}

bool operator!=(const Sample &lhs, const Sample &rhs)
{
    return !(lhs == rhs);
}

std::ostream &operator<<(std::ostream &out, const Sample &sample)
{
    // The type prints as its integer value, for example 2 for Script.
    return out << "{name: " << quoted(sample.name) << ", type: " << int(sample.type)
               << ", path: " << quoted(sample.path) << ", title: " << quoted(sample.title)
               << ", description: " << quoted(sample.description)
               << ", project: " << quoted(sample.project) << ", args: " << quoted(sample.args)
               << ", command: " << quoted(sample.command)
               << ", dataPath: " << quoted(sample.dataPath) << "}";
}

tl::optional<Sample::Type> toSampleType(QStringView key)
{
    return Private::parseKey(SAMPLE_TYPES, key, Private::EXACT);
}

tl::expected<SampleSection, Error> SampleSection::fromXml(const pugi::xml_node &node)
{
    BASE_ASSERT(!node.empty(), return tl::make_unexpected(Error::InvalidFormat));

    SampleSection section;
    section.name = attribute(node, "name");
    section.title = attribute(node, "title");
    section.imagePath = attribute(node, "image");
    section.description = childText(node, "description");
    // A failing sample is skipped. With three sample children of which the second has an unknown
    // type, samples holds the first and third, in that order.
    for (const pugi::xml_node &child : node.children("sample")) {
        if (tl::expected<Sample, Error> sample = Sample::fromXml(child))
            section.samples.append(std::move(*sample));
    }
    return section;
}

tl::expected<SampleSection, Error> SampleSection::fromXml(const char *xml)
{
    return readTopLevel<SampleSection>(xml, "section");
}

bool operator==(const SampleSection &lhs, const SampleSection &rhs)
{
    return fields(lhs) == fields(rhs);
}

bool operator!=(const SampleSection &lhs, const SampleSection &rhs)
{
    return !(lhs == rhs);
}

std::ostream &operator<<(std::ostream &out, const SampleSection &section)
{
    out << "{name: " << quoted(section.name) << ", title: " << quoted(section.title)
        << ", imagePath: " << quoted(section.imagePath)
        << ", description: " << quoted(section.description) << ", samples: [";
    // A separator goes before every sample but the first, so an empty list prints as "[]".
    for (int i = 0; i < section.samples.size(); ++i)
        out << (i > 0 ? ", " : "") << section.samples[i];
    return out << "]}";
}

tl::expected<QVector<SampleSection>, Error> getSamplesFromXml(const pugi::xml_document &document)
{
    const pugi::xml_node samples = document.child("samples");
    // Only this check returns an error; a samples element with no readable sections gives an empty
    // list.
    if (samples.empty())
        return tl::make_unexpected(Error::InvalidFormat);
    QVector<SampleSection> sections;
    for (const pugi::xml_node &child : samples.children("section")) {
        if (tl::expected<SampleSection, Error> section = SampleSection::fromXml(child))
            sections.append(std::move(*section));
    }
    return sections;
}

} // namespace Pr
