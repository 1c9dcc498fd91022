// Rasterises the program's scalable icon into the square PNG sizes desktops look for:
//     pb_iconrender ICON.svg OUTDIR 48 64 128 256
// writes OUTDIR/<n>x<n>/pocketblade.png for each size n.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

// Handles the sizes one at a time, in argument order: check, rasterise from the vector source,
// save. The first failure ends the run with status 2 for bad arguments or 1 for a failed step, and
// PNGs already written stay.
int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s ICON.svg OUTDIR SIZE...\n", argv[0]);
        return 2;
    }
    if (IMG_Init(IMG_INIT_PNG) == 0) {
        std::fprintf(stderr, "cannot start SDL_image: %s\n", IMG_GetError());
        return 1;
    }
    int status = 0;
    for (int i = 3; i < argc && status == 0; ++i) {
        const int size = std::atoi(argv[i]);
        // atoi gives 0 for text that is not a number, so "abc" is refused here too.
        if (size < 16 || size > 1024) {
            std::fprintf(stderr, "size %s is not between 16 and 1024\n", argv[i]);
            status = 2;
            break;
        }
        // Opened afresh for each size, since loading moves the read position.
        SDL_RWops* file = SDL_RWFromFile(argv[1], "rb");
        SDL_Surface* image = file ? IMG_LoadSizedSVG_RW(file, size, size) : nullptr;
        // The sized SVG loader does not close its stream.
        if (file) SDL_RWclose(file);
        if (!image) {
            std::fprintf(stderr, "cannot rasterise %s: %s\n", argv[1], IMG_GetError());
            status = 1;
            break;
        }
        const std::string folder =
            std::string(argv[2]) + "/" + std::to_string(size) + "x" + std::to_string(size);
        std::filesystem::create_directories(folder);
        // No break on failure, so the surface is still freed below; the loop condition then stops.
        if (IMG_SavePNG(image, (folder + "/pocketblade.png").c_str()) != 0) {
            std::fprintf(stderr, "cannot write %s: %s\n", folder.c_str(), IMG_GetError());
            status = 1;
        }
        SDL_FreeSurface(image);
    }
    IMG_Quit();
    return status;
}
