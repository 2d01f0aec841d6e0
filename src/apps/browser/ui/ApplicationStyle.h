#pragma once

namespace App {

// Chooses the controls style "QuilloryStyle" from the resources (":/qml/QuilloryStyle"), with
// Material drawing what it leaves out. Call before the QML engine creates its first control; the
// style's files import the theme, so the engine needs the import path ":/qml/imports".
void applyApplicationStyle();

} // namespace App
