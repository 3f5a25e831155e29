# Clockmakers' Row. The rose thread is wound round the tower clock, which lacks its great wheel, its oil and its crank.

object thread4 AddPlaceObjectToPage=0

start: jot threads


location 1 street "The Row" ambient=breeze
item crank "Winding crank"
coin coin
object tower_door "Locked. Mr Pell says that a tower is no place for apprentices."
object dial "Seven o’clock, as it has been since the canvas was stretched."
object lamp1 lamp2 "The lamplighter lit them at seven, and they have not needed him since."
object dial_run hidden "A quarter past nine, and ticking. The whole Row can have its supper."
object shop_window cat
object barrow_done hidden "Odds and ends for sale. The crank was the one thing on the barrow that I needed."

# The window and the cat go by the tower, which leaves seven once its hands are set.
test window_time: dial inactive
click shop_window: fire window_time
on window_time: say "Three clocks in the window, and all three say a quarter past nine."
otherwise window_time: say "Three clocks in the window, all at seven. Mr Pell sets them by the tower."
test supper: dial inactive
click cat: fire supper
on supper: say "A quarter past at last. He is waiting, very politely, for his supper."
otherwise supper: say "He was promised supper at a quarter past."

enter street once:
    wait 0.6
    clockmaker "Seven! Always seven! Nobody in the Row has had supper for forty years, and now there is pink string in my movement."
    wren "That string is the blush on the evening clouds, and I need it back."
    clockmaker "Then the clock must run. It wants its great wheel, the oil off my shelf and a good winding. Come into the shop."
    jot chapter1_arrival, note chapter1_clock
click shop_door: go shop
# The thread is Mr Pell's: used on his door from the street, it is carried in to him in hand.
use thread on shop_door again keep ClearSelection=false CountThisQuest=false DisableHint=true:
    go shop DontClearInventorySelection=true, say "Mr Pell is in his shop: the thread is for him."
use tower_key on tower_door: sound unlock, hide tower_door, show tower_way
# The tower door wants its key, and the shop door takes the thread to Mr Pell: the clock's things go up the tower.
use crank on tower_door again keep CountThisQuest=false DisableHint=true: say "The door wants its key. The crank is for the tower clock, up in the loft."
use oil on tower_door again keep CountThisQuest=false DisableHint=true: say "The door wants its key. The oil is for the tower clock, up in the loft."
use wheel on tower_door again keep CountThisQuest=false DisableHint=true: say "The door wants its key. The wheel is for the tower clock, up in the loft."
use crank on shop_door again keep CountThisQuest=false DisableHint=true: say "Not the shop: the crank is for the tower clock, up in the loft."
use oil on shop_door again keep CountThisQuest=false DisableHint=true: say "Not the shop: the oil is for the tower clock, up in the loft."
use wheel on shop_door again keep CountThisQuest=false DisableHint=true: say "Not the shop: the wheel is for the tower clock, up in the loft."
use tower_key on shop_door again keep CountThisQuest=false DisableHint=true: say "Not the shop: the key is for the door of the tower."
# The tower's face is where the clock shows, but its works are in the loft behind it.
use crank on dial again keep CountThisQuest=false DisableHint=true: say "Not from down here: the crank winds the works, up in the tower’s loft."
use oil on dial again keep CountThisQuest=false DisableHint=true: say "Not from down here: the oil is for the works, up in the tower’s loft."
use wheel on dial again keep CountThisQuest=false DisableHint=true: say "Not from down here: the great wheel goes in the works, up in the tower’s loft."
use tower_key on dial again keep CountThisQuest=false DisableHint=true: say "Not the face: the key is for the door of the tower."
click tower_way: go belfry

scene 1 stall back=street
search wares from=barrow:
    watch1 watch2 watch3, key, spectacles, bell, compass, mouse, ring, die, scissors, hourglass, acorn
won wares: hide barrow_finds fade=1, take crank, show street.barrow_done


location 2 shop "Mr Pell’s Shop" back=street ambient=clockwork
item oil "Clock oil"
item tower_key "Tower key"
item wheel "Great wheel"
coin coin
coin shelf_coin
object clocks "Five clocks, and for once they all agree."
# The clock's works look as if they might be for the clocks on the wall: they go up the tower.
use wheel on clocks again keep CountThisQuest=false DisableHint=true: say "Far too big for these. The great wheel is for the tower clock, up in the loft."
use oil on clocks again keep CountThisQuest=false DisableHint=true: say "Mr Pell’s clocks are oiled. This is for the tower clock, up in the loft."
use crank on clocks again keep CountThisQuest=false DisableHint=true: say "Mr Pell keeps these wound. The crank is for the tower clock, up in the loft."

object shelf_hourglass "Sand that has run for forty years and never reached the bottom."
object shelf_gear "A spare gear, too small for the tower by half."
object shelf_book "“Escapements, Their Care and Keeping.” Mr Pell has underlined every word."
object shelf_bell "A shop bell. It rings only when customers leave."
object shelf_magnifier "For reading tiny numbers, or Mr Pell’s handwriting."
object fern "Someone waters it at seven o’clock sharp."
object window
test shop_dusk: street.dial inactive
click window: fire shop_dusk
on shop_dusk: say "Dusk over the rooftops, and for once it is not seven o’clock."
otherwise shop_dusk: say "Dusk over the rooftops, stopped at seven like everything else in the Row."
object sconce "Mr Pell trims its wick every evening at seven, which is every evening."
object desk "Mr Pell’s counter. The drawer holds nothing but receipts, every one written at seven."
object board_done hidden "Mr Pell’s board. He lost the tower key on it fair and square, and would like a rematch."
object board_taken hidden "His reds, off the board for good. Only my blues are left on it."
object box_solved hidden "The strongbox, open and empty. The great wheel was all that it held."

# What Mr Pell says follows what is left to do.
test pell_chimes: street.dial inactive
test pell_both: board inactive, box inactive
test pell_key: board inactive
test pell_wheel: box inactive
click pell: fire pell_chimes
on pell_chimes: clockmaker "Listen to her strike! Show me that pink string before you take it home. Then, supper."
otherwise pell_chimes: fire pell_both
on pell_both: clockmaker "Wheel, oil and a winding, and there is the key to the tower. Up you go."
otherwise pell_both: fire pell_key
on pell_key: clockmaker "The key is yours, fair and square. But the wheel is still shut up in my strongbox."
otherwise pell_key: fire pell_wheel
on pell_wheel: clockmaker "You had the wheel out of my strongbox! The tower key? I’ll play you for it."
otherwise pell_wheel: clockmaker "The wheel is in my strongbox, and I have forgotten how it opens. The tower key? I’ll play you for it."
use crank on pell again keep CountThisQuest=false DisableHint=true: say "Mr Pell wants no winding. The crank is for the tower clock, up in the clock loft."
use oil on pell again keep CountThisQuest=false DisableHint=true: say "Mr Pell’s clocks are oiled. This is for the tower clock, up in the loft."
use wheel on pell again keep CountThisQuest=false DisableHint=true: say "Mr Pell has no use for it now. The wheel is for the tower clock, up in the loft."
use tower_key on pell again keep CountThisQuest=false DisableHint=true: say "The key is won, fair and square. It opens the door of the tower."

minigame wager CMiniGameDice chapter1/puzzle-dice HintTextLocaleID=text:HINT_PUZZLE_DICE menu=chapter1/menu-dice
click board: play wager
won wager:
    disable board, hide board_reds fade=0, show board_done board_taken fade=0, take tower_key
    say "“Beginner’s luck,” says Mr Pell, and hands over the key."

minigame strongbox CMiniGameFifteen chapter1/puzzle-fifteen HintTextLocaleID=text:HINT_PUZZLE_FIFTEEN menu=chapter1/menu-fifteen
click box: play strongbox
won strongbox: disable box, show box_solved fade=0, take wheel, say "The lid springs open on the great wheel. Now the tower clock can have it back."

use thread on pell:
    sound fanfare, jot thread4
    clockmaker "So that is what stopped her. Take it home, miss. A quarter past nine! My soup will be stone cold."
    wren "That is four. Thank you, Mr Pell."
    clockmaker "A lady in violet came through before you, in a great hurry. She asked the way to the sea."
    wait 0.5, end


location 3 belfry "Clock Loft" back=street ambient=breeze
coin coin
item thread "Rose thread" InventoryEmitter=enchanted
object axle "A bare axle. The great wheel belongs here."
object pivot "Dry as a biscuit. It needs oil: Mr Pell keeps a bottle on his shop shelf."
object socket "A square socket, for winding."
object tangle "The rose thread is wound round the drum. Only the clock can pay it out."
object face inactive
object face_still "The hands will not move until the works are ready: the wheel, the oil and the crank."
object rope "A coil of rope. Mr Pell is not the climbing kind."
object hammer "A small hammer. A clock this old wants coaxing, not knocking."
object owl "An owl has made the loft its own. It does not care what time it is."
object bell "The tower bell. It strikes only when the clock tells it to."
object pinion
test pinion_meshed: axle inactive
click pinion: fire pinion_meshed
on pinion_meshed: say "A small gear, its teeth meshed with the great wheel’s."
otherwise pinion_meshed: say "A small gear, with its teeth ready for a bigger one."
object face_run hidden "The hands go round at last: a quarter past nine."
all ready

# The works that are in say what is still missing beside them, until the hands can be set.
object great_wheel hidden
test wheel_oiled: pivot inactive
click great_wheel: fire wheel_oiled
on wheel_oiled: fire wheel_wound
otherwise wheel_oiled: fire wheel_wound_dry
test wheel_wound: handle visible
on wheel_wound: say "The great wheel is back on its axle, and turns sweetly on an oiled pivot."
otherwise wheel_wound: say "The great wheel turns sweetly on an oiled pivot, but nothing winds it until the crank is in its socket."
test wheel_wound_dry: handle visible
on wheel_wound_dry: say "The great wheel is on its axle, but will not turn while the pivot beside it is dry."
otherwise wheel_wound_dry: say "The great wheel is on its axle, but will not turn on a dry pivot, and the square socket still wants its crank."
use oil on great_wheel again keep CountThisQuest=false DisableHint=true: say "Not on the teeth: the dry part is the pivot, in the copper block beside the wheel."
use crank on pivot again keep CountThisQuest=false DisableHint=true: say "Not the pivot: the crank fits the square socket, for winding."
use oil on socket again keep CountThisQuest=false DisableHint=true: say "Not the socket: the oil is for the dry pivot beside the great wheel."
use crank on axle again keep CountThisQuest=false DisableHint=true: say "The axle wants the great wheel. The crank fits the square socket."
use oil on axle again keep CountThisQuest=false DisableHint=true: say "The axle wants the great wheel. The oil is for the dry pivot beside it."
use wheel on pivot again keep CountThisQuest=false DisableHint=true: say "Not the pivot: the great wheel goes on the bare axle."
use wheel on socket again keep CountThisQuest=false DisableHint=true: say "Not the socket: the great wheel goes on the bare axle."
use oil on face_still again keep CountThisQuest=false DisableHint=true: say "Not the face: the oil is for the dry pivot, in the copper block beside the great wheel."
use crank on face_still again keep CountThisQuest=false DisableHint=true: say "Not the face: the crank fits the square socket, for winding."
use wheel on face_still again keep CountThisQuest=false DisableHint=true: say "Not the face: the great wheel goes on the bare axle."
use oil on pinion again keep CountThisQuest=false DisableHint=true: say "Not the small gear: the dry part is the pivot, in the copper block beside the great wheel."
object handle hidden
test handle_wound: face_still hidden
test handle_oiled: pivot inactive
click handle: fire handle_wound
on handle_wound: say "The crank sits in its socket, and the clock is wound."
otherwise handle_wound: fire handle_oiled
on handle_oiled: say "The crank sits in its socket, but it will not wind until the great wheel is on its axle."
otherwise handle_oiled: fire handle_wheeled
test handle_wheeled: axle inactive
on handle_wheeled: say "The crank sits in its socket, but it will not wind while the pivot is dry."
otherwise handle_wheeled: say "The crank sits in its socket, but it will not wind without the great wheel, nor on a dry pivot."
object sheen hidden
test sheen_wheeled: axle inactive
click sheen: fire sheen_wheeled
on sheen_wheeled: fire sheen_wound
otherwise sheen_wheeled: fire sheen_bare
test sheen_wound: handle visible
on sheen_wound: say "The pivot gleams with Mr Pell’s oil."
otherwise sheen_wound: say "The pivot gleams with Mr Pell’s oil, and the great wheel turns on it. The square socket still wants its crank."
test sheen_bare: handle visible
on sheen_bare: say "The pivot gleams with Mr Pell’s oil, but the bare axle beside it still wants the great wheel."
otherwise sheen_bare: say "The pivot gleams with Mr Pell’s oil. The works still want the great wheel on the bare axle, and the crank."

# Each part says as it goes in what is still missing; the last says instead, after it, that the works are ready.
use wheel on axle: sound clink, show great_wheel, fire wheel_oiled, fire ready
use oil on pivot: sound slide, show sheen, fire sheen_wheeled, fire ready
use crank on socket: sound ratchet, show handle, fire handle_wound, fire ready
on ready: hide face_still fade=0, enable face, say "The works are ready. Now to set the hands."

minigame hands CMiniGameClock chapter1/puzzle-clock HintTextLocaleID=text:HINT_PUZZLE_CLOCK GlimFile=glim/chapter1/minigame-clock.glim menu=chapter1/menu-clock
click face: play hands
won hands:
    disable face, disable dial, show face_run dial_run clocks_run box_run fade=0, sound toll, animate run, hide tangle fade=2.5
    wait 2.5, sound shimmer, show thread
click thread: say "Soft as the last cloud. Mr Pell will have heard the bell."
