// Furniture pictures by catalogue frame: things standing against the walls and things
// hanging on them.
#include <iterator>

#include "tools/artgen/paint.h"
#include "tools/artgen/room/room_art.h"
#include "tools/artgen/room/standing_furniture.h"
#include "tools/artgen/room/wall_hangings.h"

namespace {

using StandingDrawing = void (*)(cairo_t*, const VisibleArea&);
using HangingDrawing = void (*)(cairo_t*, double, double);

// wall_near_element_ frame n is entry n - 1; frames past the table are tall plants.
constexpr StandingDrawing kStanding[] = {
    furniture::BushyPlant, furniture::Bin,         furniture::Boxes,     furniture::Chair,
    furniture::Chair,      furniture::Cabinet,     furniture::Safe,      furniture::Bookcase,
    furniture::Sideboard,  furniture::WaterCooler, furniture::FloorLamp, furniture::CoatStand,
};

// wall_on_element_ frame n is entry n - 1; frames past the table are boat pictures.
constexpr HangingDrawing kHanging[] = {
    furniture::Shelf,       furniture::Portrait,    furniture::Landscape,   furniture::Chart,
    furniture::Sign,        furniture::RoundClock,  furniture::Noticeboard, furniture::Mirror,
    furniture::Certificate, furniture::WorldMap,    furniture::Calendar,    furniture::Abstract,
    furniture::BoatPicture, furniture::BoatPicture, furniture::BoatPicture, furniture::BoatPicture,
    furniture::BoatPicture, furniture::Dartboard,   furniture::Whiteboard,
};

template <typename Drawing, size_t N>
Drawing ForFrame(const Drawing (&table)[N], int frame, Drawing otherwise) {
  return frame >= 1 && frame <= static_cast<int>(std::size(table)) ? table[frame - 1] : otherwise;
}

}  // namespace

bool DrawFurniturePicture(const Canvas& canvas, const CatalogueEntry& entry) {
  cairo_t* cr = canvas.Context();
  if (entry.family == "wall_near_element_") {
    const VisibleArea a = *entry.visible;
    ClipTo(cr, a);
    ForFrame(kStanding, entry.frame, furniture::TallPlant)(cr, a);
    return true;
  }
  if (entry.family != "wall_on_element_") return false;
  ForFrame(kHanging, entry.frame, furniture::BoatPicture)(cr, entry.width, entry.height);
  return true;
}
