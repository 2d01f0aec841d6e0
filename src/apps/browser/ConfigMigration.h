#pragma once

namespace Cf {
class IConfigFile;
}

namespace App {

// Converts the list of known projects of a configuration file written by older versions, one key
// per project under "projects" (id → project file path), into the current list of entries, and
// marks the file with "version" 2. A file that has "version" is left as it is.
void migrateConfig(Cf::IConfigFile &config);

} // namespace App
