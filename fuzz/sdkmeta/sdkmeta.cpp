#include <FuzzSupport.h>

#include <project/sdkmeta/SdkMeta.h>

// One SDK metadata document. The built-in ones are part of the program, but a damaged resource
// must still leave the program running with whatever could be read.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Fuzz::ensureApplication();
    const Pr::SdkMeta meta = Pr::SdkMeta::from_xml(Fuzz::bytes(data, size));
    for (const Pr::Edition edition : {Pr::Edition::Tessel, Pr::Edition::Orrery}) {
        meta.getPluginInfo(edition);
        meta.getFeatures(edition);
    }
    meta.getAllFeaturePlugins();
    meta.getTemplateInternalPlugins(Pr::AppTemplate::Ig, Pr::AppApi::Cs_Dnc);
    meta.getDefaultTemplate(Pr::AppTemplate::IgVr, Pr::AppApi::Cpp_CMake);
    return 0;
}
