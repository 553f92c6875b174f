// The picture libraries (libchafa with its libglib, libpng with its libz),
// loaded the first time a picture is shown or saved.
//
// Linked at start-up they cost every process about half a millisecond of
// mapping and symbol binding (a quarter of tabelor's start-up), although
// most runs (batch tables, the approximation programs without a plot) draw
// nothing. The programs call the libraries' functions by their own names, as
// the headers declare them; these definitions stand in for them: each opens
// its library on first use, finds the function there once and calls it.
// The headers' declarations type every stand-in (decltype of the name), so
// a signature that differs from the library's does not compile.

#include "common/console/termination.h"

#include <chafa.h>
#include <png.h>

#include <dlfcn.h>

#include <string>

namespace {

struct SharedLibrary {
    const char* file;  ///< the name the runtime package installs (its soname)
    void* handle = nullptr;
};

SharedLibrary chafaLibrary{"libchafa.so.0"};
SharedLibrary glibLibrary{"libglib-2.0.so.0"};
SharedLibrary pngLibrary{"libpng16.so.16"};

/// The address of a function of the library, which is opened on the first
/// call; a library or function that is not there ends the program with the
/// loader's words (the installation is broken: the package depends on both).
void* libraryFunction(SharedLibrary& library, const char* name) {
    if (library.handle == nullptr) {
        library.handle = dlopen(library.file, RTLD_NOW | RTLD_LOCAL);
        if (library.handle == nullptr) internalError(std::string("biblioteca gráfica indisponível: ") + dlerror());
    }
    void* function = dlsym(library.handle, name);
    if (function == nullptr) internalError(std::string("biblioteca gráfica incompleta: ") + dlerror());
    return function;
}

}  // namespace

// A stand-in for the library function NAME: its parameters and the arguments
// it passes on, the function found once, on the first call.
#define PICTURE_FUNCTION(LIBRARY, RESULT, NAME, PARAMETERS, ARGUMENTS)                                   \
    extern "C" RESULT NAME PARAMETERS {                                                                  \
        static const auto function = reinterpret_cast<decltype(&NAME)>(libraryFunction(LIBRARY, #NAME)); \
        return function ARGUMENTS;                                                                       \
    }

// libchafa: the canvas that turns the framebuffer into terminal text.
PICTURE_FUNCTION(chafaLibrary, ChafaCanvasConfig*, chafa_canvas_config_new, (void), ())
PICTURE_FUNCTION(chafaLibrary, void, chafa_canvas_config_set_canvas_mode,
                 (ChafaCanvasConfig * config, ChafaCanvasMode mode), (config, mode))
PICTURE_FUNCTION(chafaLibrary, void, chafa_canvas_config_set_cell_geometry,
                 (ChafaCanvasConfig * config, gint cellWidth, gint cellHeight), (config, cellWidth, cellHeight))
PICTURE_FUNCTION(chafaLibrary, void, chafa_canvas_config_set_dither_mode,
                 (ChafaCanvasConfig * config, ChafaDitherMode mode), (config, mode))
PICTURE_FUNCTION(chafaLibrary, void, chafa_canvas_config_set_geometry,
                 (ChafaCanvasConfig * config, gint width, gint height), (config, width, height))
PICTURE_FUNCTION(chafaLibrary, void, chafa_canvas_config_set_pixel_mode,
                 (ChafaCanvasConfig * config, ChafaPixelMode mode), (config, mode))
PICTURE_FUNCTION(chafaLibrary, void, chafa_canvas_config_set_preprocessing_enabled,
                 (ChafaCanvasConfig * config, gboolean enabled), (config, enabled))
PICTURE_FUNCTION(chafaLibrary, void, chafa_canvas_config_set_symbol_map,
                 (ChafaCanvasConfig * config, const ChafaSymbolMap* map), (config, map))
PICTURE_FUNCTION(chafaLibrary, void, chafa_canvas_config_unref, (ChafaCanvasConfig * config), (config))
PICTURE_FUNCTION(chafaLibrary, void, chafa_canvas_draw_all_pixels,
                 (ChafaCanvas * canvas, ChafaPixelType type, const guint8* pixels, gint width, gint height,
                  gint rowstride),
                 (canvas, type, pixels, width, height, rowstride))
PICTURE_FUNCTION(chafaLibrary, ChafaCanvas*, chafa_canvas_new, (const ChafaCanvasConfig* config), (config))
PICTURE_FUNCTION(chafaLibrary, GString*, chafa_canvas_print, (ChafaCanvas * canvas, ChafaTermInfo* info),
                 (canvas, info))
PICTURE_FUNCTION(chafaLibrary, void, chafa_canvas_unref, (ChafaCanvas * canvas), (canvas))
PICTURE_FUNCTION(chafaLibrary, void, chafa_symbol_map_add_by_tags, (ChafaSymbolMap * map, ChafaSymbolTags tags),
                 (map, tags))
PICTURE_FUNCTION(chafaLibrary, ChafaSymbolMap*, chafa_symbol_map_new, (void), ())
PICTURE_FUNCTION(chafaLibrary, void, chafa_symbol_map_unref, (ChafaSymbolMap * map), (map))
PICTURE_FUNCTION(chafaLibrary, ChafaTermInfo*, chafa_term_db_detect, (ChafaTermDb * db, gchar** environment),
                 (db, environment))
PICTURE_FUNCTION(chafaLibrary, ChafaTermDb*, chafa_term_db_get_default, (void), ())
PICTURE_FUNCTION(chafaLibrary, ChafaTermInfo*, chafa_term_db_get_fallback_info, (ChafaTermDb * db), (db))
PICTURE_FUNCTION(chafaLibrary, gboolean, chafa_term_info_have_seq, (const ChafaTermInfo* info, ChafaTermSeq seq),
                 (info, seq))
PICTURE_FUNCTION(chafaLibrary, void, chafa_term_info_supplement, (ChafaTermInfo * info, ChafaTermInfo* source),
                 (info, source))
PICTURE_FUNCTION(chafaLibrary, void, chafa_term_info_unref, (ChafaTermInfo * info), (info))

// libglib: the text chafa prints into.
PICTURE_FUNCTION(glibLibrary, gchar*, g_string_free, (GString * string, gboolean freeSegment),
                 (string, freeSegment))

// libpng: the PNG files of the pictures, written and read back.
PICTURE_FUNCTION(pngLibrary, png_structp, png_create_read_struct,
                 (png_const_charp version, png_voidp errorPointer, png_error_ptr onError, png_error_ptr onWarning),
                 (version, errorPointer, onError, onWarning))
PICTURE_FUNCTION(pngLibrary, png_structp, png_create_write_struct,
                 (png_const_charp version, png_voidp errorPointer, png_error_ptr onError, png_error_ptr onWarning),
                 (version, errorPointer, onError, onWarning))
PICTURE_FUNCTION(pngLibrary, png_infop, png_create_info_struct, (png_const_structrp png), (png))
PICTURE_FUNCTION(pngLibrary, void, png_destroy_read_struct,
                 (png_structpp png, png_infopp info, png_infopp endInfo), (png, info, endInfo))
PICTURE_FUNCTION(pngLibrary, void, png_destroy_write_struct, (png_structpp png, png_infopp info), (png, info))
PICTURE_FUNCTION(pngLibrary, png_uint_32, png_get_PLTE,
                 (png_const_structrp png, png_inforp info, png_colorp* palette, int* count),
                 (png, info, palette, count))
PICTURE_FUNCTION(pngLibrary, png_byte, png_get_bit_depth, (png_const_structrp png, png_const_inforp info),
                 (png, info))
PICTURE_FUNCTION(pngLibrary, png_byte, png_get_color_type, (png_const_structrp png, png_const_inforp info),
                 (png, info))
PICTURE_FUNCTION(pngLibrary, png_uint_32, png_get_image_height, (png_const_structrp png, png_const_inforp info),
                 (png, info))
PICTURE_FUNCTION(pngLibrary, png_uint_32, png_get_image_width, (png_const_structrp png, png_const_inforp info),
                 (png, info))
PICTURE_FUNCTION(pngLibrary, png_voidp, png_get_io_ptr, (png_const_structrp png), (png))
PICTURE_FUNCTION(pngLibrary, void, png_init_io, (png_structrp png, png_FILE_p file), (png, file))
PICTURE_FUNCTION(pngLibrary, jmp_buf*, png_set_longjmp_fn,
                 (png_structrp png, png_longjmp_ptr jump, size_t size), (png, jump, size))
PICTURE_FUNCTION(pngLibrary, void, png_read_info, (png_structrp png, png_inforp info), (png, info))
PICTURE_FUNCTION(pngLibrary, void, png_read_row, (png_structrp png, png_bytep row, png_bytep displayRow),
                 (png, row, displayRow))
PICTURE_FUNCTION(pngLibrary, void, png_set_IHDR,
                 (png_const_structrp png, png_inforp info, png_uint_32 width, png_uint_32 height, int depth,
                  int colorType, int interlace, int compression, int filter),
                 (png, info, width, height, depth, colorType, interlace, compression, filter))
PICTURE_FUNCTION(pngLibrary, void, png_set_PLTE,
                 (png_structrp png, png_inforp info, png_const_colorp palette, int count),
                 (png, info, palette, count))
PICTURE_FUNCTION(pngLibrary, void, png_set_write_fn,
                 (png_structrp png, png_voidp io, png_rw_ptr write, png_flush_ptr flush), (png, io, write, flush))
PICTURE_FUNCTION(pngLibrary, void, png_write_end, (png_structrp png, png_inforp info), (png, info))
PICTURE_FUNCTION(pngLibrary, void, png_write_info, (png_structrp png, png_const_inforp info), (png, info))
PICTURE_FUNCTION(pngLibrary, void, png_write_row, (png_structrp png, png_const_bytep row), (png, row))
