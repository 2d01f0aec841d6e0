#pragma once

#include <QString>

// The "Samples" part of a fake SDK: the four samples lists with their folders.
//   source/samples/.meta/meta.xml: section "basics" (picture ".meta/basics.png") with the C++
//     samples "hello" (CMakeLists.txt and its built program "hello", a copy of
//     quillory-fake-program), "triangle" (only a Makefile, nothing built) and "missing" (no
//     folder).
//   source/csharp/samples/.meta/meta.xml: section "basics" with the C# sample "cube" (cube.csproj).
//   data/samples/.meta/meta.xml: section "basics" with the script sample "spin"
//     ("data/samples/spin/spin" with "spin.cpp" beside it).
//   source/samples/.meta/meta_3rdparty.xml: section "bridges" with the C++ sample "bridge".
namespace Fakes {

// False when a file could not be written.
bool addSdkSamples(const QString &root);

} // namespace Fakes
