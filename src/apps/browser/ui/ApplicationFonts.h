#pragma once

namespace App {

// Adds the Roboto faces compiled into the resources (":/fonts/") to the font database and makes
// Roboto, normal weight, 10 pt the application's default font. A face that cannot be added is
// logged; returns whether all were added. Needs the application object.
bool loadApplicationFonts();

// The same in three steps, so that the first frame waits for one face only and the ready window for
// the faces its pages use: the regular face with the default font, the other weights of the pages'
// texts, and every face that no page uses.
bool loadDefaultFace();
bool loadPageFaces();
bool loadOtherFaces();

} // namespace App
