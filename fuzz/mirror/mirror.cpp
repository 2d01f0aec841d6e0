#include <FuzzSupport.h>

#include <rest/records/Mirror.h>

#include <pugixml.hpp>

// The mirror configuration file that lies beside the program.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    pugi::xml_document document;
    if (document.load_buffer(data, size))
        Rest::Mirror::fromConfigXml(document);
    return 0;
}
