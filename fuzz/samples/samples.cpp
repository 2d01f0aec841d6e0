#include <FuzzSupport.h>

#include <project/Samples.h>

#include <pugixml.hpp>

// The samples lists inside an SDK folder, and the text readers of one section or one sample.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    pugi::xml_document document;
    if (document.load_buffer(data, size))
        Pr::getSamplesFromXml(document);

    // The text readers take a terminated text.
    const QByteArray text = Fuzz::bytes(data, size);
    Pr::SampleSection::fromXml(text.constData());
    Pr::Sample::fromXml(text.constData());
    return 0;
}
