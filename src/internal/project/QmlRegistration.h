#pragma once

namespace Pr {

// Offers the project value types to QML in "com.brakmor.project" 1.0: the enumerations of the
// namespace as "Enum", the gadgets as uncreatable types (pages read their fields and enumerations
// but never create them) and their meta-types under their qualified names. Every page that needs
// them may call it; only the first call registers.
void registerQmlTypes();

} // namespace Pr
