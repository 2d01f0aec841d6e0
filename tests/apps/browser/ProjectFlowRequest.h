#pragma once

#include <QByteArray>
#include <QString>

// The request of the create dialog as a QML expression for ProgramDriver::evaluate: a C++ (CMake)
// project "  My Game " of the empty application template in float precision at the location, on
// the SDK, or one of the other API's number. The enumerations go by number: the driver's QML does
// not import their module.
inline QByteArray myGameRequest(const QString &location, const QByteArray &sdkId, int api = 64)
{
    return "(function() { var config = Project.createConfig(); config.name = \"  My Game \";"
           " config.path = \""
           + location.toUtf8() + "\"; config.sdkId = \"" + sdkId
           + "\"; config.appApi = " + QByteArray::number(api)
           + "; config.appTemplates = [0]; config.precision = 0; return config; })()";
}

// The same project as the templates page's create dialog asks for it from a version of a
// template, which goes into the folder when it is not installed yet.
inline QByteArray myGameTemplateRequest(const QString &location, const QByteArray &sdkId, const QByteArray &templateId,
                                        const QString &templateFolder)
{
    return "(function() { var config = Template.createConfig(\"" + templateId + "\", \"" + sdkId
           + "\"); config.name = \"  My Game \"; config.path = \"" + location.toUtf8()
           + "\"; config.templateInstallationPath = \"" + templateFolder.toUtf8()
           + "\"; config.appApi = 64; config.appTemplates = [0]; config.precision = 0;"
             " return config; })()";
}
