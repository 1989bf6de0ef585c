/*
 * Holds the layout of every instrument's keys: where each stands, its open and pressed images, and
 * for some a guard or a half-hole image. The board walks a table from front to end and uses the
 * position as the index under which a key's state is stored. Reordering or inserting entries would
 * therefore attach saved states to other keys. The order is also the order of creation, so later
 * keys stand in front of earlier ones.
 */
#include "boards/key_tables.h"

#include <algorithm>

namespace posiciones {
namespace {

// Keys 9 to 23 carry the guard and ignore taps while the note list is open; they are the ones
// placed at x 264 or further right. Key 10 is the one entry in all five tables with a half-hole
// image, so its taps run from open to pressed to half and back to open. The guard comes before
// that image in the initialiser, so a half hole cannot be given here without writing a guard too.
constexpr Key kBassoonKeys[] = {
    {{67, 118}, Image::spr_f0, Image::spr_f0a},                              // 0
    {{32, 118}, Image::spr_f1, Image::spr_f1a},                              // 1
    {{22, 214}, Image::spr_f2, Image::spr_f2a},                              // 2
    {{62, 288}, Image::spr_f3, Image::spr_f3a},                              // 3
    {{164, 112}, Image::spr_f4, Image::spr_f4a},                             // 4
    {{186, 112}, Image::spr_f5, Image::spr_f5a},                             // 5
    {{202, 112}, Image::spr_f6, Image::spr_f6a},                             // 6
    {{170, 348}, Image::spr_f7, Image::spr_f7a},                             // 7
    {{154, 400}, Image::spr_f8, Image::spr_f8a},                             // 8
    {{268, 164}, Image::spr_f9, Image::spr_f9a, Guard::kWhileNoteListOpen},  // 9
    {{314, 182},
     Image::spr_f10,
     Image::spr_f10a,
     Guard::kWhileNoteListOpen,
     Image::spr_f10b},                                                         // 10
    {{264, 276}, Image::spr_f11, Image::spr_f11a, Guard::kWhileNoteListOpen},  // 11
    {{315, 294}, Image::spr_f12, Image::spr_f12a, Guard::kWhileNoteListOpen},  // 12
    {{315, 385}, Image::spr_f13, Image::spr_f13a, Guard::kWhileNoteListOpen},  // 13
    {{370, 394}, Image::spr_f14, Image::spr_f14a, Guard::kWhileNoteListOpen},  // 14
    {{382, 438}, Image::spr_f15, Image::spr_f15a, Guard::kWhileNoteListOpen},  // 15
    {{274, 552}, Image::spr_f16, Image::spr_f16a, Guard::kWhileNoteListOpen},  // 16
    {{356, 598}, Image::spr_f17, Image::spr_f17a, Guard::kWhileNoteListOpen},  // 17
    {{360, 681}, Image::spr_f18, Image::spr_f18a, Guard::kWhileNoteListOpen},  // 18
    {{330, 780}, Image::spr_f19, Image::spr_f19a, Guard::kWhileNoteListOpen},  // 19
    {{330, 816}, Image::spr_f20, Image::spr_f20a, Guard::kWhileNoteListOpen},  // 20
    {{330, 877}, Image::spr_f21, Image::spr_f21a, Guard::kWhileNoteListOpen},  // 21
    {{382, 884}, Image::spr_f22, Image::spr_f22a, Guard::kWhileNoteListOpen},  // 22
    {{330, 889}, Image::spr_f23, Image::spr_f23a, Guard::kWhileNoteListOpen},  // 23
    {{44, 688}, Image::spr_f24, Image::spr_f24a},                              // 24
    {{122, 635}, Image::spr_f25, Image::spr_f25a},                             // 25
    {{86, 879}, Image::spr_f26, Image::spr_f26a},                              // 26
    {{122, 942}, Image::spr_f27, Image::spr_f27a},                             // 27
};

// Keys may share images, so the number in an image's name is not the key's index: key 12 uses
// spr_c11. Keys 3 to 8 are one image pair at six heights, all at x 205, and keys 12 to 15 are
// another at x 124. They still keep separate states, because the state belongs to the index and
// not to the image. Key 23 is the one entry here with a guard.
constexpr Key kClarinetKeys[] = {
    {{193, 120}, Image::spr_c0, Image::spr_c0a},                               // 0
    {{238, 168}, Image::spr_c1, Image::spr_c1a},                               // 1
    {{120, 124}, Image::spr_c2, Image::spr_c2a},                               // 2
    {{205, 268}, Image::spr_c3, Image::spr_c3a},                               // 3
    {{205, 372}, Image::spr_c3, Image::spr_c3a},                               // 4
    {{205, 462}, Image::spr_c3, Image::spr_c3a},                               // 5
    {{205, 584}, Image::spr_c3, Image::spr_c3a},                               // 6
    {{205, 664}, Image::spr_c3, Image::spr_c3a},                               // 7
    {{205, 750}, Image::spr_c3, Image::spr_c3a},                               // 8
    {{116, 302}, Image::spr_c9, Image::spr_c9a},                               // 9
    {{194, 451}, Image::spr_c10, Image::spr_c10a},                             // 10
    {{128, 742}, Image::spr_c10, Image::spr_c10a},                             // 11
    {{124, 449}, Image::spr_c11, Image::spr_c11a},                             // 12
    {{124, 480}, Image::spr_c11, Image::spr_c11a},                             // 13
    {{124, 511}, Image::spr_c11, Image::spr_c11a},                             // 14
    {{124, 541}, Image::spr_c11, Image::spr_c11a},                             // 15
    {{53, 825}, Image::spr_c12, Image::spr_c12a},                              // 16
    {{106, 854}, Image::spr_c13, Image::spr_c13a},                             // 17
    {{52, 888}, Image::spr_c14, Image::spr_c14a},                              // 18
    {{107, 918}, Image::spr_c13, Image::spr_c13a},                             // 19
    {{212, 540}, Image::spr_c15, Image::spr_c15a},                             // 20
    {{264, 584}, Image::spr_c16, Image::spr_c16a},                             // 21
    {{258, 738}, Image::spr_c17, Image::spr_c17a},                             // 22
    {{278, 740}, Image::spr_c18, Image::spr_c18a, Guard::kWhileNoteListOpen},  // 23
};

// Sixteen keys drawn with nine image pairs; keys 2, 3, 4, 7, 8 and 9 share spr_ft1. No entry has a
// guard, so these keys react while the note list is open as well, and none has a half hole, so a
// second tap opens a key again. Keys 13 and 14 stand just 6 pixels apart at the same height, so
// take care when moving either one.
constexpr Key kFluteKeys[] = {
    {{85, 214}, Image::spr_ft0, Image::spr_ft0a},   // 0
    {{64, 274}, Image::spr_ft0, Image::spr_ft0a},   // 1
    {{134, 214}, Image::spr_ft1, Image::spr_ft1a},  // 2
    {{134, 305}, Image::spr_ft1, Image::spr_ft1a},  // 3
    {{134, 394}, Image::spr_ft1, Image::spr_ft1a},  // 4
    {{200, 435}, Image::spr_ft2, Image::spr_ft2a},  // 5
    {{30, 530}, Image::spr_ft3, Image::spr_ft3a},   // 6
    {{134, 534}, Image::spr_ft1, Image::spr_ft1a},  // 7
    {{134, 630}, Image::spr_ft1, Image::spr_ft1a},  // 8
    {{134, 720}, Image::spr_ft1, Image::spr_ft1a},  // 9
    {{56, 620}, Image::spr_ft4, Image::spr_ft4a},   // 10
    {{56, 711}, Image::spr_ft4, Image::spr_ft4a},   // 11
    {{190, 850}, Image::spr_ft5, Image::spr_ft5a},  // 12
    {{136, 905}, Image::spr_ft6, Image::spr_ft6a},  // 13
    {{142, 905}, Image::spr_ft7, Image::spr_ft7a},  // 14
    {{174, 910}, Image::spr_ft8, Image::spr_ft8a},  // 15
};

// The images are numbered in another order than the keys: key 0 uses spr_o5, and spr_o1 comes at
// key 20. Go by the index in the trailing comment when looking for a stored state. Keys 20 to 22
// lie within 7 pixels across and 6 down of each other, so their order in the table matters for
// which one is in front. Keys 3 to 8 share one image pair, and so do keys 12 and 14, which stand
// on opposite sides.
constexpr Key kOboeKeys[] = {
    {{138, 118}, Image::spr_o5, Image::spr_o5a},    // 0
    {{146, 225}, Image::spr_o6, Image::spr_o6a},    // 1
    {{296, 138}, Image::spr_o9, Image::spr_o9a},    // 2
    {{230, 190}, Image::spr_o12, Image::spr_o12a},  // 3
    {{230, 322}, Image::spr_o12, Image::spr_o12a},  // 4
    {{230, 418}, Image::spr_o12, Image::spr_o12a},  // 5
    {{230, 550}, Image::spr_o12, Image::spr_o12a},  // 6
    {{230, 650}, Image::spr_o12, Image::spr_o12a},  // 7
    {{230, 768}, Image::spr_o12, Image::spr_o12a},  // 8
    {{230, 280}, Image::spr_o13, Image::spr_o13a},  // 9
    {{254, 314}, Image::spr_o14, Image::spr_o14a},  // 10
    {{254, 410}, Image::spr_o14, Image::spr_o14a},  // 11
    {{278, 476}, Image::spr_o15, Image::spr_o15a},  // 12
    {{150, 640}, Image::spr_o16, Image::spr_o16a},  // 13
    {{154, 746}, Image::spr_o15, Image::spr_o15a},  // 14
    {{60, 506}, Image::spr_o8, Image::spr_o8a},     // 15
    {{102, 524}, Image::spr_o7, Image::spr_o7a},    // 16
    {{162, 780}, Image::spr_o10, Image::spr_o10a},  // 17
    {{178, 883}, Image::spr_o10, Image::spr_o10a},  // 18
    {{134, 810}, Image::spr_o11, Image::spr_o11a},  // 19
    {{350, 608}, Image::spr_o1, Image::spr_o1a},    // 20
    {{343, 614}, Image::spr_o2, Image::spr_o2a},    // 21
    {{345, 609}, Image::spr_o3, Image::spr_o3a},    // 22
    {{362, 638}, Image::spr_o4, Image::spr_o4a},    // 23
};

// Shared images need not be neighbours: keys 15 and 22 both use spr_s9, and spr_s2 serves keys 2,
// 4, 5, 16, 17 and 18. Changing such an image alters every key that uses it, while changing a
// point moves one key alone.
constexpr Key kSaxophoneKeys[] = {
    {{164, 122}, Image::spr_s1, Image::spr_s1a},    // 0
    {{73, 206}, Image::spr_s1, Image::spr_s1a},     // 1
    {{164, 198}, Image::spr_s2, Image::spr_s2a},    // 2
    {{165, 288}, Image::spr_s3, Image::spr_s3a},    // 3
    {{164, 342}, Image::spr_s2, Image::spr_s2a},    // 4
    {{164, 438}, Image::spr_s2, Image::spr_s2a},    // 5
    {{220, 196}, Image::spr_s4, Image::spr_s4a},    // 6
    {{242, 140}, Image::spr_s4, Image::spr_s4a},    // 7
    {{293, 170}, Image::spr_s4, Image::spr_s4a},    // 8
    {{64, 450}, Image::spr_s5, Image::spr_s5a},     // 9
    {{66, 524}, Image::spr_s7, Image::spr_s7a},     // 10
    {{66, 565}, Image::spr_s7, Image::spr_s7a},     // 11
    {{220, 496}, Image::spr_s6, Image::spr_s6a},    // 12
    {{220, 548}, Image::spr_s8, Image::spr_s8a},    // 13
    {{278, 548}, Image::spr_s8, Image::spr_s8a},    // 14
    {{226, 592}, Image::spr_s9, Image::spr_s9a},    // 15
    {{165, 586}, Image::spr_s2, Image::spr_s2a},    // 16
    {{165, 686}, Image::spr_s2, Image::spr_s2a},    // 17
    {{165, 786}, Image::spr_s2, Image::spr_s2a},    // 18
    {{90, 628}, Image::spr_s10, Image::spr_s10a},   // 19
    {{100, 754}, Image::spr_s11, Image::spr_s11a},  // 20
    {{75, 842}, Image::spr_s11, Image::spr_s11a},   // 21
    {{75, 902}, Image::spr_s9, Image::spr_s9a},     // 22
};

// Rows are looked up by Instrument, so they must stand in the order of its values, the same as in
// the other PerInstrument tables. The menu's order is different and starts with the clarinet. A
// span holds a pointer and a length, so no key is copied.
constexpr PerInstrument<std::span<const Key>> kKeys{
    {kBassoonKeys, kClarinetKeys, kFluteKeys, kOboeKeys, kSaxophoneKeys}};

// Compares each table's length with the count declared for that instrument, here 28, 24, 16, 24
// and 23. A key added to a table without raising its count stops the build, before stored states
// and keys can disagree.
static_assert(std::ranges::equal(kKeys.rows, kKeyCounts.rows, {}, &std::span<const Key>::size));

}  // namespace

// The span points at static data, so a caller may keep references to single keys, as the board's
// controls do.
std::span<const Key> KeysOf(Instrument instrument) { return kKeys[instrument]; }

}  // namespace posiciones
