/*
 * Makes one button per table row, which hands the row's address to the browser.
 */
#include "app/links.h"

#include "app/settings.h"
#include "art/images.h"

namespace posiciones {
namespace {

struct Link {
  Point point;
  Image image;
  std::string_view address;
};

constexpr Link kLinks[] = {
    {{323, 464}, Image::spr_web, kSiteUrl},          {{323, 564}, Image::spr_viranel, kViranelUrl},
    {{323, 664}, Image::spr_quessaly, kQuessalyUrl}, {{323, 764}, Image::spr_drometh, kDromethUrl},
    {{323, 864}, Image::spr_sallowin, kSallowinUrl},
};

}  // namespace

void AddLinks(Runtime& runtime, const Browser& browser) {
  for (const Link& link : kLinks) {
    // The captured row outlives the loop because kLinks is static. The browser must outlive the
    // buttons.
    runtime.Create<Button>(link.point, link.image, [&browser, &link] { browser(link.address); });
  }
}

}  // namespace posiciones
