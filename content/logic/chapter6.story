# The Night Library. Odile holds the violet thread fast, and cannot let go until it has a lit room and a spool.
# The spool is in her chest, the chest is behind the skulls, and one skull is behind the Night Atlas.

item key "Reading room key"
item matches "Matches"
item book_4 "Fourth volume"
object thread6 AddPlaceObjectToPage=0

start: jot threads, begin volumes


location 1 stacks "The Stacks" ambient=breeze
item book_2 "Second volume"
item skull1 "Skull"
coin coin
coin high_coin
object door "Locked. Somebody behind it is humming through her teeth."
object owl "He has read everything here, and did not think much of it."
object lantern inactive "No oil and no wick. The light Odile wants is nearer her own desk."
object bookcase1 bookcase2 bookcase3 shelved
object trolley_done hidden "The trolley of lost property. The matches were all of it that I needed."
object trolley_drawer hidden "Lost gloves, odd and folded in pairs all the same. Nobody has come back for them."
object top_hat hidden "A top hat that somebody left behind. It would not light a candle."
object atlas_sorted inactive "The Night Atlas, I to V, in its order at last."
object atlas_full inactive
object left_sconce right_sconce
# The sconces go by the light that Wren has: none, the matches, then Odile's candle.
test sconces_candle: reading.flame visible
test sconces_matches: trolley_done visible
click left_sconce right_sconce: fire sconces_candle
on sconces_candle: say "Lit, and fixed to the wall. Odile’s candle burns now, and with no help from these."
otherwise sconces_candle: fire sconces_matches
on sconces_matches: say "Lit, and fixed to the wall. I have matches of my own for a light now."
otherwise sconces_matches: say "Lit, and fixed to the wall. For a light of my own I need something to strike."
use matches on left_sconce again keep CountThisQuest=false DisableHint=true: say "Lit already, and fixed to the wall. The matches are for the candle on Odile’s desk, in the reading room."
use matches on right_sconce again keep CountThisQuest=false DisableHint=true: say "Lit already, and fixed to the wall. The matches are for the candle on Odile’s desk, in the reading room."

# The bookcases speak of the muddled case until it is sorted.
click bookcase1 bookcase2 bookcase3 shelved: fire stacks_order
test stacks_order: shelved hidden
on stacks_order: say "Every book in this case stands in its order. The muddled ones are next to the door."
otherwise stacks_order: say "Every book in the stacks stands in its order now, the case by the door too."

enter stacks once:
    wren "Odile? Are you in there?"
    odile "Wren! At last. I have the violet thread by the tail, and it pulls like a calf. I can’t come to the door."
    odile "The key is behind the books that are out of order. And bring a light and a spool, there’s a dear."
    odile "My spool is in my chest, behind the old fellows in the niche. One of them hid behind the Night Atlas."
    jot chapter6_arrival, note chapter6_odile, jot chapter6_atlas

minigame shelving CMiniGameBooks chapter6/puzzle-books HintTextLocaleID=text:HINT_PUZZLE_BOOKS menu=chapter6/menu-books
click muddle: play shelving
won shelving: disable muddle fade=0, show shelved fade=0, take key, say "The last book slides home, and pushes a key out."
use key on door: sound unlock, show doorway
use matches on door again keep CountThisQuest=false DisableHint=true: say "The door wants its key. The matches are for the candle on Odile’s desk, beyond it."
click doorway: go reading
click atlas: go atlas
# The shelf shows each missing volume as it is set in its gap close up. Once the shelf's skip has come with the last,
# the room shows all five.
object atlas_volume2 inactive VisibleWith=@atlas.volume2
object atlas_volume4 inactive VisibleWith=@atlas.volume4
test atlas_filled: atlas.skip visible
enter stacks: fire atlas_filled
on atlas_filled: unveil atlas_full
# The volumes belong on the atlas's shelf close up: used on it in the room, they are carried there in hand.
use book_2 on atlas again keep ClearSelection=false CountThisQuest=false DisableHint=true: go atlas DontClearInventorySelection=true
use book_4 on atlas again keep ClearSelection=false CountThisQuest=false DisableHint=true: go atlas DontClearInventorySelection=true
use key on atlas again keep CountThisQuest=false DisableHint=true: say "Not the atlas: the key is for the reading room door."
use matches on atlas again keep CountThisQuest=false DisableHint=true: say "Not near the books! The matches are for the candle on Odile’s desk, in the reading room."
# The stacks' other cases send a volume on to the atlas's own shelf.
use book_2 on bookcase1 again keep CountThisQuest=false DisableHint=true: say "Not among these: the Night Atlas keeps its own shelf, with a gap for each volume it lacks."
use book_2 on bookcase2 again keep CountThisQuest=false DisableHint=true: say "Not among these: the Night Atlas keeps its own shelf, with a gap for each volume it lacks."
use book_2 on bookcase3 again keep CountThisQuest=false DisableHint=true: say "Not among these: the Night Atlas keeps its own shelf, with a gap for each volume it lacks."
use book_2 on shelved again keep CountThisQuest=false DisableHint=true: say "Not among these: the Night Atlas keeps its own shelf, with a gap for each volume it lacks."
use book_2 on muddle again keep CountThisQuest=false DisableHint=true: say "Not among these: the Night Atlas keeps its own shelf, with a gap for each volume it lacks."
use book_4 on bookcase1 again keep CountThisQuest=false DisableHint=true: say "Not among these: the Night Atlas keeps its own shelf, with a gap for each volume it lacks."
use book_4 on bookcase2 again keep CountThisQuest=false DisableHint=true: say "Not among these: the Night Atlas keeps its own shelf, with a gap for each volume it lacks."
use book_4 on bookcase3 again keep CountThisQuest=false DisableHint=true: say "Not among these: the Night Atlas keeps its own shelf, with a gap for each volume it lacks."
use book_4 on shelved again keep CountThisQuest=false DisableHint=true: say "Not among these: the Night Atlas keeps its own shelf, with a gap for each volume it lacks."
use book_4 on muddle again keep CountThisQuest=false DisableHint=true: say "Not among these: the Night Atlas keeps its own shelf, with a gap for each volume it lacks."
# The rest of the stacks sends a volume on to the atlas's shelf as well, in words that fit what it was used on.
use book_2 on door again keep CountThisQuest=false DisableHint=true: say "Not the door: the volume goes on the Night Atlas’s own shelf, in its gap."
use book_2 on owl again keep CountThisQuest=false DisableHint=true: say "He has read it already, and it goes on the Night Atlas’s own shelf, in its gap."
use book_2 on lantern again keep CountThisQuest=false DisableHint=true: say "Not the lantern: the volume goes on the Night Atlas’s own shelf, in its gap."
use book_2 on trolley again keep CountThisQuest=false DisableHint=true: say "It is no lost property: the volume goes on the Night Atlas’s own shelf, in its gap."
use book_2 on trolley_done again keep CountThisQuest=false DisableHint=true: say "It is no lost property: the volume goes on the Night Atlas’s own shelf, in its gap."
use book_2 on trolley_drawer again keep CountThisQuest=false DisableHint=true: say "It is no lost property: the volume goes on the Night Atlas’s own shelf, in its gap."
use book_2 on top_hat again keep CountThisQuest=false DisableHint=true: say "It is no lost property: the volume goes on the Night Atlas’s own shelf, in its gap."
use book_2 on left_sconce again keep CountThisQuest=false DisableHint=true: say "Not the sconce: the volume goes on the Night Atlas’s own shelf, in its gap."
use book_2 on right_sconce again keep CountThisQuest=false DisableHint=true: say "Not the sconce: the volume goes on the Night Atlas’s own shelf, in its gap."
use book_4 on door again keep CountThisQuest=false DisableHint=true: say "Not the door: the volume goes on the Night Atlas’s own shelf, in its gap."
use book_4 on owl again keep CountThisQuest=false DisableHint=true: say "He has read it already, and it goes on the Night Atlas’s own shelf, in its gap."
use book_4 on lantern again keep CountThisQuest=false DisableHint=true: say "Not the lantern: the volume goes on the Night Atlas’s own shelf, in its gap."
use book_4 on trolley again keep CountThisQuest=false DisableHint=true: say "It is no lost property: the volume goes on the Night Atlas’s own shelf, in its gap."
use book_4 on trolley_done again keep CountThisQuest=false DisableHint=true: say "It is no lost property: the volume goes on the Night Atlas’s own shelf, in its gap."
use book_4 on trolley_drawer again keep CountThisQuest=false DisableHint=true: say "It is no lost property: the volume goes on the Night Atlas’s own shelf, in its gap."
use book_4 on top_hat again keep CountThisQuest=false DisableHint=true: say "It is no lost property: the volume goes on the Night Atlas’s own shelf, in its gap."
use book_4 on left_sconce again keep CountThisQuest=false DisableHint=true: say "Not the sconce: the volume goes on the Night Atlas’s own shelf, in its gap."
use book_4 on right_sconce again keep CountThisQuest=false DisableHint=true: say "Not the sconce: the volume goes on the Night Atlas’s own shelf, in its gap."
# A skull used on anything in the stacks is sent on to the niche in the reading room.
use skull1 on door again keep CountThisQuest=false DisableHint=true: say "Not the door: the old fellows belong in the niche beyond it, one on each of its candles."
use skull1 on doorway again keep CountThisQuest=false DisableHint=true: say "Not the doorway: the old fellows belong in the niche beyond it, one on each of its candles."
use skull1 on owl again keep CountThisQuest=false DisableHint=true: say "He would not care for the company: the old fellows belong in the niche in the reading room."
use skull1 on lantern again keep CountThisQuest=false DisableHint=true: say "Not the lantern: the old fellows belong in the niche in the reading room, one on each of its candles."
use skull1 on bookcase1 again keep CountThisQuest=false DisableHint=true: say "Not among the books: the old fellows belong in the niche in the reading room, one on each of its candles."
use skull1 on bookcase2 again keep CountThisQuest=false DisableHint=true: say "Not among the books: the old fellows belong in the niche in the reading room, one on each of its candles."
use skull1 on bookcase3 again keep CountThisQuest=false DisableHint=true: say "Not among the books: the old fellows belong in the niche in the reading room, one on each of its candles."
use skull1 on shelved again keep CountThisQuest=false DisableHint=true: say "Not among the books: the old fellows belong in the niche in the reading room, one on each of its candles."
use skull1 on muddle again keep CountThisQuest=false DisableHint=true: say "Not among the books: the old fellows belong in the niche in the reading room, one on each of its candles."
use skull1 on atlas again keep CountThisQuest=false DisableHint=true: say "Not among the books: the old fellows belong in the niche in the reading room, one on each of its candles."
use skull1 on atlas_sorted again keep CountThisQuest=false DisableHint=true: say "Not among the books: the old fellows belong in the niche in the reading room, one on each of its candles."
use skull1 on trolley again keep CountThisQuest=false DisableHint=true: say "He is no lost property: the old fellows belong in the niche in the reading room, one on each of its candles."
use skull1 on trolley_done again keep CountThisQuest=false DisableHint=true: say "He is no lost property: the old fellows belong in the niche in the reading room, one on each of its candles."
use skull1 on trolley_drawer again keep CountThisQuest=false DisableHint=true: say "He is no lost property: the old fellows belong in the niche in the reading room, one on each of its candles."
use skull1 on top_hat again keep CountThisQuest=false DisableHint=true: say "He is no lost property: the old fellows belong in the niche in the reading room, one on each of its candles."
use skull1 on left_sconce again keep CountThisQuest=false DisableHint=true: say "Not on a sconce: the old fellows belong on the candles of the niche, in the reading room."
use skull1 on right_sconce again keep CountThisQuest=false DisableHint=true: say "Not on a sconce: the old fellows belong on the candles of the niche, in the reading room."
use skull2 on door again keep CountThisQuest=false DisableHint=true: say "Not the door: the old fellows belong in the niche beyond it, one on each of its candles."
use skull2 on doorway again keep CountThisQuest=false DisableHint=true: say "Not the doorway: the old fellows belong in the niche beyond it, one on each of its candles."
use skull2 on owl again keep CountThisQuest=false DisableHint=true: say "He would not care for the company: the old fellows belong in the niche in the reading room."
use skull2 on lantern again keep CountThisQuest=false DisableHint=true: say "Not the lantern: the old fellows belong in the niche in the reading room, one on each of its candles."
use skull2 on bookcase1 again keep CountThisQuest=false DisableHint=true: say "Not among the books: the old fellows belong in the niche in the reading room, one on each of its candles."
use skull2 on bookcase2 again keep CountThisQuest=false DisableHint=true: say "Not among the books: the old fellows belong in the niche in the reading room, one on each of its candles."
use skull2 on bookcase3 again keep CountThisQuest=false DisableHint=true: say "Not among the books: the old fellows belong in the niche in the reading room, one on each of its candles."
use skull2 on shelved again keep CountThisQuest=false DisableHint=true: say "Not among the books: the old fellows belong in the niche in the reading room, one on each of its candles."
use skull2 on muddle again keep CountThisQuest=false DisableHint=true: say "Not among the books: the old fellows belong in the niche in the reading room, one on each of its candles."
use skull2 on atlas again keep CountThisQuest=false DisableHint=true: say "Not among the books: the old fellows belong in the niche in the reading room, one on each of its candles."
use skull2 on atlas_sorted again keep CountThisQuest=false DisableHint=true: say "Not among the books: the old fellows belong in the niche in the reading room, one on each of its candles."
use skull2 on trolley again keep CountThisQuest=false DisableHint=true: say "He is no lost property: the old fellows belong in the niche in the reading room, one on each of its candles."
use skull2 on trolley_done again keep CountThisQuest=false DisableHint=true: say "He is no lost property: the old fellows belong in the niche in the reading room, one on each of its candles."
use skull2 on trolley_drawer again keep CountThisQuest=false DisableHint=true: say "He is no lost property: the old fellows belong in the niche in the reading room, one on each of its candles."
use skull2 on top_hat again keep CountThisQuest=false DisableHint=true: say "He is no lost property: the old fellows belong in the niche in the reading room, one on each of its candles."
use skull2 on left_sconce again keep CountThisQuest=false DisableHint=true: say "Not on a sconce: the old fellows belong on the candles of the niche, in the reading room."
use skull2 on right_sconce again keep CountThisQuest=false DisableHint=true: say "Not on a sconce: the old fellows belong on the candles of the niche, in the reading room."
use skull3 on door again keep CountThisQuest=false DisableHint=true: say "Not the door: the old fellows belong in the niche beyond it, one on each of its candles."
use skull3 on doorway again keep CountThisQuest=false DisableHint=true: say "Not the doorway: the old fellows belong in the niche beyond it, one on each of its candles."
use skull3 on owl again keep CountThisQuest=false DisableHint=true: say "He would not care for the company: the old fellows belong in the niche in the reading room."
use skull3 on lantern again keep CountThisQuest=false DisableHint=true: say "Not the lantern: the old fellows belong in the niche in the reading room, one on each of its candles."
use skull3 on bookcase1 again keep CountThisQuest=false DisableHint=true: say "Not among the books: the old fellows belong in the niche in the reading room, one on each of its candles."
use skull3 on bookcase2 again keep CountThisQuest=false DisableHint=true: say "Not among the books: the old fellows belong in the niche in the reading room, one on each of its candles."
use skull3 on bookcase3 again keep CountThisQuest=false DisableHint=true: say "Not among the books: the old fellows belong in the niche in the reading room, one on each of its candles."
use skull3 on shelved again keep CountThisQuest=false DisableHint=true: say "Not among the books: the old fellows belong in the niche in the reading room, one on each of its candles."
use skull3 on muddle again keep CountThisQuest=false DisableHint=true: say "Not among the books: the old fellows belong in the niche in the reading room, one on each of its candles."
use skull3 on atlas again keep CountThisQuest=false DisableHint=true: say "Not among the books: the old fellows belong in the niche in the reading room, one on each of its candles."
use skull3 on atlas_sorted again keep CountThisQuest=false DisableHint=true: say "Not among the books: the old fellows belong in the niche in the reading room, one on each of its candles."
use skull3 on trolley again keep CountThisQuest=false DisableHint=true: say "He is no lost property: the old fellows belong in the niche in the reading room, one on each of its candles."
use skull3 on trolley_done again keep CountThisQuest=false DisableHint=true: say "He is no lost property: the old fellows belong in the niche in the reading room, one on each of its candles."
use skull3 on trolley_drawer again keep CountThisQuest=false DisableHint=true: say "He is no lost property: the old fellows belong in the niche in the reading room, one on each of its candles."
use skull3 on top_hat again keep CountThisQuest=false DisableHint=true: say "He is no lost property: the old fellows belong in the niche in the reading room, one on each of its candles."
use skull3 on left_sconce again keep CountThisQuest=false DisableHint=true: say "Not on a sconce: the old fellows belong on the candles of the niche, in the reading room."
use skull3 on right_sconce again keep CountThisQuest=false DisableHint=true: say "Not on a sconce: the old fellows belong on the candles of the niche, in the reading room."

scene 1 lost_property back=stacks
search belongings from=trolley:
    feather1 feather2 feather3, spectacles, teacup, magnifier, mouse, ring, apple, knight "Chess knight", snail, envelope
won belongings: take matches, enable lantern, show stacks.trolley_done stacks.trolley_drawer stacks.top_hat
# The lantern only sends the matches on: it is no task, and hints never point at it.
use matches on lantern again keep CountThisQuest=false DisableHint=true:
    say "No wick in the lantern. These matches are for the candle on Odile’s desk, in the reading room."


close-up 3 atlas of=stacks
lock volumes CQuestLogicObjectChapter6Bookshelf CustomParamMain1=@skip
object skip Class=CQuestSkipButtonObject
object drawer "A drawer under the shelf. It has no handle and no keyhole."
object atlas_done hidden "The Night Atlas, I to V, in its order at last."
# A volume used on the drawer stays in hand, for its gap just above.
use book_2 on drawer again keep ClearSelection=false CountThisQuest=false DisableHint=true: say "Not the drawer: the volume goes in its gap on the shelf above."
use book_4 on drawer again keep ClearSelection=false CountThisQuest=false DisableHint=true: say "Not the drawer: the volume goes in its gap on the shelf above."
# A skull used here is sent on to the niche in the reading room.
use skull1 on drawer again keep CountThisQuest=false DisableHint=true: say "Not in the drawer: the old fellows belong in the niche in the reading room, one on each of its candles."
use skull1 on open_drawer again keep CountThisQuest=false DisableHint=true: say "Not in the drawer: the old fellows belong in the niche in the reading room, one on each of its candles."
use skull1 on atlas_done again keep CountThisQuest=false DisableHint=true: say "Not among the books: the old fellows belong in the niche in the reading room, one on each of its candles."
use skull2 on drawer again keep CountThisQuest=false DisableHint=true: say "Not in the drawer: the old fellows belong in the niche in the reading room, one on each of its candles."
use skull2 on open_drawer again keep CountThisQuest=false DisableHint=true: say "Not in the drawer: the old fellows belong in the niche in the reading room, one on each of its candles."
use skull2 on atlas_done again keep CountThisQuest=false DisableHint=true: say "Not among the books: the old fellows belong in the niche in the reading room, one on each of its candles."
use skull3 on drawer again keep CountThisQuest=false DisableHint=true: say "Not in the drawer: the old fellows belong in the niche in the reading room, one on each of its candles."
use skull3 on open_drawer again keep CountThisQuest=false DisableHint=true: say "Not in the drawer: the old fellows belong in the niche in the reading room, one on each of its candles."
use skull3 on atlas_done again keep CountThisQuest=false DisableHint=true: say "Not among the books: the old fellows belong in the niche in the reading room, one on each of its candles."
# The drawer has neither handle nor keyhole, and nothing in it burns.
use key on drawer again keep CountThisQuest=false DisableHint=true: say "The drawer has no keyhole: the key is for the locked door out in the stacks."
use key on open_drawer again keep CountThisQuest=false DisableHint=true: say "Nothing in the drawer to unlock: the key is for the locked door out in the stacks."
use matches on drawer again keep CountThisQuest=false DisableHint=true: say "Not near the books! The matches are for the candle on Odile’s desk, in the reading room."
use matches on open_drawer again keep CountThisQuest=false DisableHint=true: say "Not near the books! The matches are for the candle on Odile’s desk, in the reading room."
# The shelf takes its volumes and the clicks that sort them; whatever else is carried to it is sent where it belongs.
object shelf DisableMessages=true DontShowHover=true
# While volumes are missing, and its Skip is not yet shown, a click on the shelf says again what it lacks: none can be
# lifted yet. While they are sorted the lock answers the clicks, and once they stand in order the atlas does.
click shelf: fire shelf_short
test shelf_short: skip hidden
on shelf_short: fire atlas_unsorted
use skull1 on shelf again keep CountThisQuest=false DisableHint=true: say "He would only crowd the volumes: the old fellows belong in the niche in the reading room."
use skull2 on shelf again keep CountThisQuest=false DisableHint=true: say "He would only crowd the volumes: the old fellows belong in the niche in the reading room."
use skull3 on shelf again keep CountThisQuest=false DisableHint=true: say "He would only crowd the volumes: the old fellows belong in the niche in the reading room."
use key on shelf again keep CountThisQuest=false DisableHint=true: say "The shelf has no keyhole: the key is for the locked door out in the stacks."
use matches on shelf again keep CountThisQuest=false DisableHint=true: say "Not near the books! The matches are for the candle on Odile’s desk, in the reading room."
# The volumes that the shelf lacks at first: the game keeps whether they stand in their gaps, and the shelf reads it.
object volume2 volume4 inactive
item skull3 "Skull"

# Until all five stand on it, the shelf says on every visit which volumes it lacks and where they may be; then how it
# sorts, until the volumes run in their order. A volume counts as found from the moment that it is picked up; one
# that is found but not yet in its gap, as when it was used on the atlas in the room, is sent to it; one that stands in
# its gap already is not asked for again. The words go as the shelf takes a volume.
test atlas_unsorted: atlas_done hidden
test shelf_full: skip visible
test shelf_lacks_fourth: book_4 unfound
test shelf_lacks_both: book_2 unfound
test shelf_holds_second: volume2 visible
test shelf_lacks_second: book_2 unfound
test shelf_holds_fourth: volume4 visible
test shelf_set_second: volume2 visible
test shelf_set_fourth: volume4 visible
enter atlas: fire atlas_unsorted
on atlas_unsorted: fire shelf_full
on shelf_full: say "A click lifts a volume; a click on another swaps the two."
otherwise shelf_full: fire shelf_lacks_fourth
on shelf_lacks_fourth: fire shelf_lacks_both
on shelf_lacks_both: say "II and IV are missing. II must be here in the stacks; IV may be with Odile, in the reading room."
otherwise shelf_lacks_both: fire shelf_holds_second
on shelf_holds_second: say "Volume IV is still missing. It may be with Odile, in the reading room."
otherwise shelf_holds_second: say "Volume II goes in its gap: click the shelf with it. IV may be with Odile, in the reading room."
otherwise shelf_lacks_fourth: fire shelf_lacks_second
on shelf_lacks_second: fire shelf_holds_fourth
on shelf_holds_fourth: say "Volume II is still missing. It cannot be far: somewhere here in the stacks."
otherwise shelf_holds_fourth: say "Volume IV goes in its gap: click the shelf with it. II cannot be far: somewhere here in the stacks."
otherwise shelf_lacks_second: fire shelf_set_second
on shelf_set_second: say "Volume IV goes in its gap: click the shelf with it. Then click a volume, and another to swap the two."
otherwise shelf_set_second: fire shelf_set_fourth
on shelf_set_fourth: say "Volume II goes in its gap: click the shelf with it. Then click a volume, and another to swap the two."
otherwise shelf_set_fourth: say "Both are found: set each in its gap. Then click a volume, and another to swap the two."
click skip: skip volumes
# The lock draws the volumes until it is solved: the shelf that stands for them, and its band, come at once, while
# the drawer slides out to be watched.
won volumes:
    sound slide, hide skip fade=0, hide drawer, show atlas_done band_done fade=0, show open_drawer skull3
    unveil stacks.atlas_sorted
    say "Five volumes in their order, and a drawer slides out by itself."
click skull3: disable stacks.atlas, enable stacks.atlas_sorted


location 2 reading "Reading Room" back=stacks ambient=clockwork
item thread "Violet thread" InventoryEmitter=enchanted
item skull2 "Skull"
coin coin
coin desk_coin
object candle
test candle_matches: stacks.trolley_done visible
click candle: fire candle_matches
on candle_matches: say "The wick is cold. The matches from the lost property will light it."
otherwise candle_matches: say "The wick is cold. I need a flame."
object flame hidden "Lit, and steady. Odile can see her thread by it, and so can I."
object tome_read hidden "The big book, and not a moth left in it. They were sleeping on the fourth volume."
object open_niche hidden "The old fellows lie as the plaque shows, with eight red eyes in the dark."
object chest_open inactive "Odile’s chest, open and empty now. Her spool was all that it kept."
object chest_spool inactive VisibleWith=@chest.bobbin
object tome niche inactive
object niche_dark "The old fellows’ niche, too dark to see into. Odile’s candle would light it."
# The first skull is found before there is light to set it down by.
use skull1 on niche_dark again keep CountThisQuest=false DisableHint=true: say "Too dark to see where he goes. The candle first."
object tome_dark "The big book on Odile’s desk. Something pale stirs on its pages: I need the candle lit to see."
object tangle "It is straining for the window, and the night beyond. It needs something to be wound on."
object window_glass "Three panes of coloured glass: a green square, a blue pentagon and a red triangle."
object bookcase "Odile’s own books on the hour after sunset, in perfect order, as she would have them."
use book_2 on bookcase again keep CountThisQuest=false DisableHint=true: say "Not among Odile’s own: the Night Atlas keeps its shelf out in the stacks, with a gap for this volume."
use book_4 on bookcase again keep CountThisQuest=false DisableHint=true: say "Not among Odile’s own: the Night Atlas keeps its shelf out in the stacks, with a gap for this volume."
# Whatever else a volume is used on in the reading room sends it on to the atlas's shelf, and Odile too.
use book_2 on tome again keep CountThisQuest=false DisableHint=true: say "Not the big book: the volume goes on the Night Atlas’s shelf out in the stacks, in its gap."
use book_2 on tome_read again keep CountThisQuest=false DisableHint=true: say "Not the big book: the volume goes on the Night Atlas’s shelf out in the stacks, in its gap."
use book_2 on tome_dark again keep CountThisQuest=false DisableHint=true: say "Not the big book: the volume goes on the Night Atlas’s shelf out in the stacks, in its gap."
use book_2 on candle again keep CountThisQuest=false DisableHint=true: say "Not the candle: the volume goes on the Night Atlas’s shelf out in the stacks, in its gap."
use book_2 on flame again keep CountThisQuest=false DisableHint=true: say "Not the candle: the volume goes on the Night Atlas’s shelf out in the stacks, in its gap."
use book_2 on tangle again keep CountThisQuest=false DisableHint=true: say "Not the thread: the volume goes on the Night Atlas’s shelf out in the stacks, in its gap."
use book_2 on niche again keep CountThisQuest=false DisableHint=true: say "Not the niche: the volume goes on the Night Atlas’s shelf out in the stacks, in its gap."
use book_2 on niche_dark again keep CountThisQuest=false DisableHint=true: say "Not the niche: the volume goes on the Night Atlas’s shelf out in the stacks, in its gap."
use book_2 on open_niche again keep CountThisQuest=false DisableHint=true: say "Not the niche: the volume goes on the Night Atlas’s shelf out in the stacks, in its gap."
use book_2 on chest again keep CountThisQuest=false DisableHint=true: say "Not the chest: the volume goes on the Night Atlas’s shelf out in the stacks, in its gap."
use book_2 on chest_open again keep CountThisQuest=false DisableHint=true: say "Not the chest: the volume goes on the Night Atlas’s shelf out in the stacks, in its gap."
use book_2 on window_glass again keep CountThisQuest=false DisableHint=true: say "Not the window: the volume goes on the Night Atlas’s shelf out in the stacks, in its gap."
use book_2 on curtain again keep CountThisQuest=false DisableHint=true: say "Not the curtain: the volume goes on the Night Atlas’s shelf out in the stacks, in its gap."
use book_2 on desk_drawer again keep CountThisQuest=false DisableHint=true: say "Not the desk drawer: the volume goes on the Night Atlas’s shelf out in the stacks, in its gap."
use book_2 on fern again keep CountThisQuest=false DisableHint=true: say "Not the fern: the volume goes on the Night Atlas’s shelf out in the stacks, in its gap."
use book_4 on tome again keep CountThisQuest=false DisableHint=true: say "Not the big book: the volume goes on the Night Atlas’s shelf out in the stacks, in its gap."
use book_4 on tome_read again keep CountThisQuest=false DisableHint=true: say "Not the big book: the volume goes on the Night Atlas’s shelf out in the stacks, in its gap."
use book_4 on tome_dark again keep CountThisQuest=false DisableHint=true: say "Not the big book: the volume goes on the Night Atlas’s shelf out in the stacks, in its gap."
use book_4 on candle again keep CountThisQuest=false DisableHint=true: say "Not the candle: the volume goes on the Night Atlas’s shelf out in the stacks, in its gap."
use book_4 on flame again keep CountThisQuest=false DisableHint=true: say "Not the candle: the volume goes on the Night Atlas’s shelf out in the stacks, in its gap."
use book_4 on tangle again keep CountThisQuest=false DisableHint=true: say "Not the thread: the volume goes on the Night Atlas’s shelf out in the stacks, in its gap."
use book_4 on niche again keep CountThisQuest=false DisableHint=true: say "Not the niche: the volume goes on the Night Atlas’s shelf out in the stacks, in its gap."
use book_4 on niche_dark again keep CountThisQuest=false DisableHint=true: say "Not the niche: the volume goes on the Night Atlas’s shelf out in the stacks, in its gap."
use book_4 on open_niche again keep CountThisQuest=false DisableHint=true: say "Not the niche: the volume goes on the Night Atlas’s shelf out in the stacks, in its gap."
use book_4 on chest again keep CountThisQuest=false DisableHint=true: say "Not the chest: the volume goes on the Night Atlas’s shelf out in the stacks, in its gap."
use book_4 on chest_open again keep CountThisQuest=false DisableHint=true: say "Not the chest: the volume goes on the Night Atlas’s shelf out in the stacks, in its gap."
use book_4 on window_glass again keep CountThisQuest=false DisableHint=true: say "Not the window: the volume goes on the Night Atlas’s shelf out in the stacks, in its gap."
use book_4 on curtain again keep CountThisQuest=false DisableHint=true: say "Not the curtain: the volume goes on the Night Atlas’s shelf out in the stacks, in its gap."
use book_4 on desk_drawer again keep CountThisQuest=false DisableHint=true: say "Not the desk drawer: the volume goes on the Night Atlas’s shelf out in the stacks, in its gap."
use book_4 on fern again keep CountThisQuest=false DisableHint=true: say "Not the fern: the volume goes on the Night Atlas’s shelf out in the stacks, in its gap."
use book_2 on restorer again keep CountThisQuest=false DisableHint=true: odile "Not to me, dear: the second volume goes on the Night Atlas’s shelf, out in the stacks."
use book_4 on restorer again keep CountThisQuest=false DisableHint=true: odile "My fourth volume! Not to me, dear: shelve it with the others, out in the stacks."
object desk_drawer "Odile’s pens and a ruler, all in their places. Nothing here for the thread."
object fern "It leans away from the window too. Even the fern wants no part of the violet thread."
object curtain "Heavy velvet, drawn back. Odile wants the window to stay where the thread can see it."

# What Odile says follows what is left to do.
test odile_wound: tangle hidden
test odile_spool: chest.bobbin found
test odile_chest: chest_open visible
test odile_niche: open_niche visible
test odile_atlas: atlas.atlas_done visible
test odile_book: tome_moths hidden
test odile_light: flame visible
click restorer: fire odile_wound
on odile_wound: odile "There it is, wound on my spool and quiet at last. Now give it to me, thread and all, quickly."
otherwise odile_wound: fire odile_spool
on odile_spool: odile "My spool! Wind the thread onto it, there’s a dear, and gently. It frays if you look at it."
otherwise odile_spool: fire odile_chest
on odile_chest: odile "You have the chest open? Then my spool is in it. Bring it here, before my arms give out."
otherwise odile_chest: fire odile_niche
on odile_niche: odile "There is my chest. The keys want the colours of the window, as everything in this house does."
otherwise odile_niche: fire odile_atlas
on odile_atlas: odile "Good, the atlas is in order. Now the old fellows in the niche will show you my chest. Quickly, my arms are going."
otherwise odile_atlas: fire odile_book
on odile_book: odile "My fourth volume! Shelve it with the others and put the atlas in order: one of the old fellows hides behind it."
otherwise odile_book: fire odile_light
on odile_light: odile "That is better. Now look in the big book. Then the old fellows in the niche will show you my chest."
otherwise odile_light: odile "Light the candle, and look in the big book. Then the old fellows in the niche will show you my chest. Quickly, my arms are going."
use matches on candle: sound whoosh, show flame skull2, hide gloom fade=1.2, hide tome_dark niche_dark, enable tome niche, begin skulls
# The niche shows each skull as it is put in place close up, where the close-up has it: with its candle's flame.
object niche_skull1 inactive VisibleWith=@ossuary.flame2
object niche_skull3 inactive VisibleWith=@ossuary.flame3
object niche_skull4 inactive VisibleWith=@ossuary.flame4
# Whatever else a skull is used on in the reading room sends it on to the niche, and Odile too.
use skull1 on bookcase again keep CountThisQuest=false DisableHint=true: say "Not there: the old fellows belong in the niche, one on each of its candles."
use skull1 on window_glass again keep CountThisQuest=false DisableHint=true: say "Not there: the old fellows belong in the niche, one on each of its candles."
use skull1 on curtain again keep CountThisQuest=false DisableHint=true: say "Not there: the old fellows belong in the niche, one on each of its candles."
use skull1 on desk_drawer again keep CountThisQuest=false DisableHint=true: say "Not there: the old fellows belong in the niche, one on each of its candles."
use skull1 on fern again keep CountThisQuest=false DisableHint=true: say "Not there: the old fellows belong in the niche, one on each of its candles."
use skull1 on tome again keep CountThisQuest=false DisableHint=true: say "Not there: the old fellows belong in the niche, one on each of its candles."
use skull1 on tome_read again keep CountThisQuest=false DisableHint=true: say "Not there: the old fellows belong in the niche, one on each of its candles."
use skull1 on tome_dark again keep CountThisQuest=false DisableHint=true: say "Not there: the old fellows belong in the niche, one on each of its candles."
use skull1 on candle again keep CountThisQuest=false DisableHint=true: say "Not this candle: the old fellows belong in the niche, one on each of its own candles."
use skull1 on flame again keep CountThisQuest=false DisableHint=true: say "Not this candle: the old fellows belong in the niche, one on each of its own candles."
use skull1 on tangle again keep CountThisQuest=false DisableHint=true: say "Not there: the old fellows belong in the niche, one on each of its candles."
use skull1 on restorer again keep CountThisQuest=false DisableHint=true: odile "Not to me, dear: the old fellows go in the niche, one on each candle."
use matches on tangle again keep CountThisQuest=false DisableHint=true: say "Not the thread! The matches are for the candle on Odile’s desk."
use matches on restorer again keep CountThisQuest=false DisableHint=true: odile "Not near me with those, dear! The candle on my desk wants lighting."
use skull2 on bookcase again keep CountThisQuest=false DisableHint=true: say "Not there: the old fellows belong in the niche, one on each of its candles."
use skull2 on window_glass again keep CountThisQuest=false DisableHint=true: say "Not there: the old fellows belong in the niche, one on each of its candles."
use skull2 on curtain again keep CountThisQuest=false DisableHint=true: say "Not there: the old fellows belong in the niche, one on each of its candles."
use skull2 on desk_drawer again keep CountThisQuest=false DisableHint=true: say "Not there: the old fellows belong in the niche, one on each of its candles."
use skull2 on fern again keep CountThisQuest=false DisableHint=true: say "Not there: the old fellows belong in the niche, one on each of its candles."
use skull2 on tome again keep CountThisQuest=false DisableHint=true: say "Not there: the old fellows belong in the niche, one on each of its candles."
use skull2 on tome_read again keep CountThisQuest=false DisableHint=true: say "Not there: the old fellows belong in the niche, one on each of its candles."
use skull2 on tome_dark again keep CountThisQuest=false DisableHint=true: say "Not there: the old fellows belong in the niche, one on each of its candles."
use skull2 on candle again keep CountThisQuest=false DisableHint=true: say "Not this candle: the old fellows belong in the niche, one on each of its own candles."
use skull2 on flame again keep CountThisQuest=false DisableHint=true: say "Not this candle: the old fellows belong in the niche, one on each of its own candles."
use skull2 on tangle again keep CountThisQuest=false DisableHint=true: say "Not there: the old fellows belong in the niche, one on each of its candles."
use skull2 on restorer again keep CountThisQuest=false DisableHint=true: odile "Not to me, dear: the old fellows go in the niche, one on each candle."
use skull3 on bookcase again keep CountThisQuest=false DisableHint=true: say "Not there: the old fellows belong in the niche, one on each of its candles."
use skull3 on window_glass again keep CountThisQuest=false DisableHint=true: say "Not there: the old fellows belong in the niche, one on each of its candles."
use skull3 on curtain again keep CountThisQuest=false DisableHint=true: say "Not there: the old fellows belong in the niche, one on each of its candles."
use skull3 on desk_drawer again keep CountThisQuest=false DisableHint=true: say "Not there: the old fellows belong in the niche, one on each of its candles."
use skull3 on fern again keep CountThisQuest=false DisableHint=true: say "Not there: the old fellows belong in the niche, one on each of its candles."
use skull3 on tome again keep CountThisQuest=false DisableHint=true: say "Not there: the old fellows belong in the niche, one on each of its candles."
use skull3 on tome_read again keep CountThisQuest=false DisableHint=true: say "Not there: the old fellows belong in the niche, one on each of its candles."
use skull3 on tome_dark again keep CountThisQuest=false DisableHint=true: say "Not there: the old fellows belong in the niche, one on each of its candles."
use skull3 on candle again keep CountThisQuest=false DisableHint=true: say "Not this candle: the old fellows belong in the niche, one on each of its own candles."
use skull3 on flame again keep CountThisQuest=false DisableHint=true: say "Not this candle: the old fellows belong in the niche, one on each of its own candles."
use skull3 on tangle again keep CountThisQuest=false DisableHint=true: say "Not there: the old fellows belong in the niche, one on each of its candles."
use skull3 on restorer again keep CountThisQuest=false DisableHint=true: odile "Not to me, dear: the old fellows go in the niche, one on each candle."
click niche: go ossuary
# The skulls belong in the niche's close-up: used on the niche in the room, they are carried there in hand.
use skull1 on niche again keep ClearSelection=false CountThisQuest=false DisableHint=true: go ossuary DontClearInventorySelection=true
use skull2 on niche again keep ClearSelection=false CountThisQuest=false DisableHint=true: go ossuary DontClearInventorySelection=true
use skull3 on niche again keep ClearSelection=false CountThisQuest=false DisableHint=true: go ossuary DontClearInventorySelection=true
click chest: go chest

minigame moths CMiniGamePairs chapter6/puzzle-pairs HintTextLocaleID=text:HINT_PUZZLE_PAIRS menu=chapter6/menu-pairs
click tome: play moths
won moths: disable tome fade=0, hide tome_moths fade=0, show tome_read fade=0, take book_4, say "The moths scatter. They had been sleeping on the fourth volume of the Night Atlas."

# The spool is not hers to hold until the thread is on it; she says so, and keeps asking for it.
use bobbin on restorer again keep CountThisQuest=false DisableHint=true:
    odile "Not the bare spool, dear: wind the thread onto it first. There, where it strains for the window."
use bobbin on tangle:
    sound ratchet, hide tangle fade=1.5, wait 1.5, sound shimmer, show thread
    say "The violet thread winds onto the spool, calm at last. It stands on the desk, for me to take to Odile."
click thread: say "Still as dusk, spool and all. Odile has held on long enough."
use thread on restorer:
    sound fanfare, jot thread6
    odile "Six! And not one of them frayed. I could not have done it more neatly myself."
    wren "Your likeness said that you would be holding on tight."
    odile "She always was the cleverer of us. Come, Wren. It is high time that the sun went down."
    wait 0.5, end


close-up 4 ossuary of=reading
lock skulls CQuestLogicObjectChapter6SkullLock CustomParamMain1=@skip CustomParamObj*=@flame1,@flame2,@flame3,@flame4 DontDestroyWhenDoneUntilExitFromLocation=true
object skip Class=CQuestSkipButtonObject
object flame1 flame2 flame3 flame4 inactive
object plaque "It means: a click turns a skull an eighth, and each skull from it to the third from the left."
# A skull used on the plaque stays in hand, for a candle beside it.
use skull1 on plaque again keep ClearSelection=false CountThisQuest=false DisableHint=true: say "Not on the plaque: each skull stands on a candle of the niche."
use skull2 on plaque again keep ClearSelection=false CountThisQuest=false DisableHint=true: say "Not on the plaque: each skull stands on a candle of the niche."
use skull3 on plaque again keep ClearSelection=false CountThisQuest=false DisableHint=true: say "Not on the plaque: each skull stands on a candle of the niche."
use book_2 on plaque again keep CountThisQuest=false DisableHint=true: say "Not the plaque: the volume goes on the Night Atlas’s shelf out in the stacks, in its gap."
use book_4 on plaque again keep CountThisQuest=false DisableHint=true: say "Not the plaque: the volume goes on the Night Atlas’s shelf out in the stacks, in its gap."
# The candles, and the stones about them, answer for what the lock does not take there: a skull off a bare candle
# stays in hand, for the next one.
object candles DisableMessages=true DontShowHover=true
use skull1 on candles again keep ClearSelection=false CountThisQuest=false DisableHint=true: say "Set him on a candle that has no skull yet."
use skull2 on candles again keep ClearSelection=false CountThisQuest=false DisableHint=true: say "Set him on a candle that has no skull yet."
use skull3 on candles again keep ClearSelection=false CountThisQuest=false DisableHint=true: say "Set him on a candle that has no skull yet."
use book_2 on candles again keep CountThisQuest=false DisableHint=true: say "The old fellows keep no books: the volume goes on the Night Atlas’s shelf out in the stacks."
use book_4 on candles again keep CountThisQuest=false DisableHint=true: say "The old fellows keep no books: the volume goes on the Night Atlas’s shelf out in the stacks."

# Until all four stand on their candles, the niche says on every visit that each candle wants a skull, for none
# turns before; then how they turn. It names no count, as a skull put in place would leave the count standing.
# Each skull but the first lights its candle as it is put in place; the test goes by the candles.
test niche_unsolved: reading.open_niche hidden
test niche_full: flame2 visible, flame3 visible, flame4 visible
enter ossuary once: note chapter6_skulls
enter ossuary: fire niche_unsolved
on niche_unsolved: fire niche_full
on niche_full: say "A click turns a skull an eighth clockwise. Turn them until all four lie as the plaque shows."
otherwise niche_full: say "Each candle wants a skull, and the skulls will not turn until all four stand here."
# A click that the lock leaves to the niche, on a skull that cannot turn yet or on the candles and their stones, says it
# again; so does one while a skull turns. The Skip shows from the fourth skull placed until the winning turn, and after
# it, with the niche about to open, nothing more is said.
click candles: fire candles_turning
test candles_turning: skip visible
on candles_turning: fire niche_full
otherwise candles_turning: fire candles_full
test candles_full: flame2 visible, flame3 visible, flame4 visible
otherwise candles_full: fire niche_full
click skip: skip skulls
won skulls:
    sound unlock, hide skip fade=0, disable reading.niche, show reading.open_niche reading.chest, begin keys
    wait 2.5, go reading, say "Eight red eyes, and the niche swings open on Odile’s chest."


close-up 5 chest of=reading
lock keys CQuestLogicObjectChapter6SymbolLock
item bobbin "Empty spool"
object skip Class=CQuestSkipButtonObject

enter chest once: note chapter6_chest, say "Turn each key until its symbol takes its colour in the window. I noted them."
click skip: skip keys
won keys:
    sound unlock, hide skip fade=0, hide lid, show band_done fade=0, show open_lid bobbin, unveil reading.chest_open
    say "The lock gives with a soft click, and the lid springs up."
click bobbin: disable reading.chest, enable reading.chest_open
