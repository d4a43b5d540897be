/*
 * Sets one of two preset colours on the image, or does nothing without an image.
 */
#include "game/progression/image_availability.h"

#include "engine/ui/image.h"

namespace game {

void ImageAvailability::Available() {
  if (image) image->SetColor(availableColor);
}

void ImageAvailability::Unavailable() {
  if (image) image->SetColor(unavailableColor);
}

}  // namespace game
