#pragma once

namespace App {

// Adds the Roboto faces compiled into the resources (":/fonts/") to the font database and makes
// Roboto, normal weight, 10 pt the application's default font. A face that cannot be added is
// logged; returns whether all were added. Needs the application object.
bool loadApplicationFonts();

// The same in two steps, so that the first frame waits for one face only: the regular face with
// the default font, then every other face.
bool loadDefaultFace();
bool loadOtherFaces();

} // namespace App
