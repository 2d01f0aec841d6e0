/*
 * Gives Demo its QML image list and its field-by-field comparison and printing. Unlike
 * AddonFields, a demo carries launch data (command, args, defines and the run workflow), and these
 * take part in both comparison and printing.
 */
#include "Demo.h"

#include <package/private/ImageList.h>
#include <package/private/Print.h>

namespace Pk {

using Private::joined;
using Private::printable;

// The images property reads through this, since QML takes a QVariantList rather than a QVector of
// URLs.
QVariantList Demo::imageVarList() const
{
    return Private::toVariantList(images);
}

bool operator==(const Demo &lhs, const Demo &rhs)
{
    // products and envPaths are compared although the catalogue converter leaves them empty, so
    // two demos differ as soon as either list is filled in.
    return lhs.id == rhs.id && lhs.title == rhs.title && lhs.name == rhs.name
        && lhs.version == rhs.version && lhs.description == rhs.description
        && lhs.features == rhs.features && lhs.command == rhs.command && lhs.args == rhs.args
        && lhs.defines == rhs.defines && lhs.custom_app == rhs.custom_app
        && lhs.precision == rhs.precision && lhs.runWorkflow == rhs.runWorkflow
        && lhs.projectTemplate == rhs.projectTemplate && lhs.cardImage == rhs.cardImage
        && lhs.thumbImage == rhs.thumbImage && lhs.dependencies == rhs.dependencies
        && lhs.plugins == rhs.plugins && lhs.products == rhs.products
        && lhs.envPaths == rhs.envPaths && lhs.images == rhs.images
        && lhs.uncompressedSize == rhs.uncompressedSize && lhs.size == rhs.size
        && lhs.osType == rhs.osType;
}

bool operator!=(const Demo &lhs, const Demo &rhs)
{
    return !(lhs == rhs);
}

std::ostream &operator<<(std::ostream &out, const Demo &demo)
{
    // requirements, startingWorld and api are not printed either. envPaths appears under the label
    // rpath, and every list is printed inside brackets, joined by commas.
    return out << "{id: " << printable(demo.id) << ", title: " << printable(demo.title)
               << ", name: " << printable(demo.name) << ", version: " << printable(demo.version)
               << ", description: " << printable(demo.description)
               << ", features: " << printable(demo.features)
               << ", command: " << printable(demo.command) << ", args: " << printable(demo.args)
               << ", defines: " << printable(demo.defines)
               << ", custom_app: " << printable(demo.custom_app)
               << ", precision: " << printable(demo.precision)
               << ", run_workflow: " << printable(demo.runWorkflow)
               << ", project_template: " << printable(demo.projectTemplate)
               << ", card_image: " << printable(demo.cardImage)
               << ", thumb_image: " << printable(demo.thumbImage)
               << ", dependencies: [" << joined(demo.dependencies, ",") << "]"
               << ", plugins: [" << joined(demo.plugins, ",") << "]"
               << ", products: [" << joined(demo.products, ",") << "]"
               << ", rpath: [" << joined(demo.envPaths, ",") << "]"
               << ", images: [" << joined(demo.images, ",") << "]"
               << ", uncompressed_size: " << demo.uncompressedSize << ", size: " << demo.size
               << ", os_type: " << demo.osType << "}";
}

} // namespace Pk
