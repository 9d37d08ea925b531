/*
 * Decodes arbitrary bytes as a picture and aborts if an accepted one is larger than MaxSide either
 * way.
 */
#include "engine/render/Bitmap.h"

#include <cstdlib>

using namespace Com::Brenmoor;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::optional<Bitmap> bitmap = Bitmap::Decode({data, size});
    if (bitmap && (bitmap->Width() > Bitmap::MaxSide || bitmap->Height() > Bitmap::MaxSide)) {
        std::abort();
    }
    return 0;
}
