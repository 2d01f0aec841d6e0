#include <FuzzSupport.h>

#include <package/Parse.h>

#include <pugixml.hpp>

// The "manifest" file of an installed package folder, the samples pack manifest among them: the
// first byte chooses the kind of package, the rest is the file.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace Pk::Private;
    if (size == 0)
        return 0;
    pugi::xml_document document;
    if (!document.load_buffer(data + 1, size - 1))
        return 0;
    switch (data[0] % 10) {
    case 0:
        toSdk(document);
        break;
    case 1:
        toAddon(document);
        break;
    case 2:
        toAsset(document);
        break;
    case 3:
        toDemo(document);
        break;
    case 4:
        toDoc(document);
        break;
    case 5:
        toTool(document);
        break;
    case 6:
        toBrowser(document);
        break;
    case 7:
        toSamplesPack(document);
        break;
    case 8:
        toTemplate(document);
        toTemplateVersion(document);
        break;
    case 9:
        toTemplateData(document);
        break;
    }
    return 0;
}
