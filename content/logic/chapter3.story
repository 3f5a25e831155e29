# The Restorer's House. The amber thread is caught in Odile's loom, which lacks three cogs, its crank and its pattern.

parts cogs "Loom cogs" AlwaysShowCounter=true: garden_cog painted_cog cellar_cog
item scissors "Scissors"
item crank "Loom crank"
item drawer_key "Drawer key"
object thread1 AddPlaceObjectToPage=0

start: jot threads


location 1 garden "Front Garden" ambient=crickets
item key "Door key"
coin first_coin
object door
object birdbath "The water is a single stroke of ultramarine. It never ripples."
object owl "Three dabs of umber, and still it seems to be watching me."
object lamp "Its flame is painted on the glass. It lights the path, but it will not come away."
object mushroom "A toadstool, two dabs of red and a dot of white. Nobody would eat a painted one."
object snail "It has been crossing this path since the paint was wet, and it is not halfway yet."
object left_roses right_roses "Roses, a dab of colour for every bloom. They smell of linseed."
use matches on lamp again keep CountThisQuest=false DisableHint=true: say "That flame is painted on the glass. Whatever wants lighting, it is not this."

enter garden once:
    wait 0.6
    wren "Odile’s house, just as she painted it. I can even smell the linseed."
    wren "The amber thread slipped under that door. I had better follow it."
    note chapter3_arrival
use key on door: sound unlock, show doorway
# Once the key is taken, the door sends the player to the panel that holds it, not back to the lamp.
test door_key: key found
click door: fire door_key
on door_key: say "Locked. The key is with my things now: I must take it up and try it in the lock."
otherwise door_key: say "Locked. Odile always hung the key where the lamp would show it."
click doorway: go hall


location 2 hall "Hall" back=garden ambient=clockwork
coin coin
object clock "Seven o’clock. The pendulum swings, but the hands are painted on: they will never move."
object cat "Turpentine, as a kitten. He has not changed his opinion of me."
object umbrella "Odile’s umbrella, still beaded with painted rain. It has never once been dry."
object fern "A fern in a pot. Odile watered it with a brush."
object garden_painting "The garden by moonlight. I have just walked through it."
object lighthouse_painting "A lighthouse on its rock, its lamp just lit against the dusk."
object envelope "Addressed to Odile, in her own hand. She often wrote to remind herself."
object table_drawer "Candle ends and string. Odile kept her treasures in the study."
object candle
object left_sconce right_sconce "Painted flames: they light the hall, but they will not come off the wall."
# Every drawer and flame of the house answers the drawer key and the matches with where they belong.
use drawer_key on table_drawer again keep CountThisQuest=false DisableHint=true: say "This drawer is not even locked. The key is for one in the study."
use matches on candle again keep CountThisQuest=false DisableHint=true: say "Its flame is only painted on. The cellar is where a flame is wanted."
# The clock's works look as if the loom's cogs or its crank might mend them.
use cogs on clock again keep CountThisQuest=false DisableHint=true: say "The clock keeps its own works. The cogs are for the loom in the studio."
use crank on clock again keep CountThisQuest=false DisableHint=true: say "The clock wants no winding. The crank is for the loom’s socket, in the studio."
use matches on left_sconce again keep CountThisQuest=false DisableHint=true: say "Painted flames want no lighting. The cellar is where a flame is wanted."
use matches on right_sconce again keep CountThisQuest=false DisableHint=true: say "Painted flames want no lighting. The cellar is where a flame is wanted."
# Odile's likeness takes only the thread: what else is carried to her is sent where it belongs.
use scissors on portrait again keep CountThisQuest=false DisableHint=true: say "Odile wants only her thread. The scissors are for the cord on the study’s chest."
use palette on portrait again keep CountThisQuest=false DisableHint=true: say "Odile wants only her thread. The palette is for the sketched cog in the studio."
use matches on portrait again keep CountThisQuest=false DisableHint=true: say "Not near Odile’s likeness! The matches are for the cellar’s lantern."
first greeting
# The painted candle goes by the flame that Wren has: none, the matches, then the cellar's lantern.
test candle_lantern: cellar.flame visible
test candle_matches: study.matches found
click candle: fire candle_lantern
on candle_lantern: say "Its flame is only painted on. The cellar’s lantern burns with a real one."
otherwise candle_lantern: fire candle_matches
on candle_matches: say "Its flame is only painted on: it gives no fire. I have matches of my own now."
otherwise candle_matches: say "Its flame is only painted on: it gives no fire. I need a flame of my own."

# The cog by the fence comes out once the lessons in the garden are over: until then it could not be taken. The
# player hears it, and is told where.
enter hall once: show garden_cog, sound clink, say "Something clinked behind me, out by the garden fence. But first, that portrait is watching me."
click portrait: fire greeting
on greeting:
    odile "Wren! No, I am not she, only what she saw in the mirror one evening. But I know all she knew."
    wren "Then you know about the Weave. One of its threads came this way."
    odile "It went straight up to the studio and tangled itself in my old loom. Pull, and it will snap. You must wind it out."
    odile "The loom wants three cogs, its crank and its pattern cards, and I never could keep a thing in its place."
    wren "I’ll search every room."
    odile "Use your map to save your feet, and the hint button when you are lost. And keep any coins you find."
    note chapter3_loom
otherwise greeting: fire loom_free
# Once the loom has let the thread go, she asks for it.
test loom_free: works.tangle hidden
on loom_free: odile "The loom has let it go! Bring me the thread, dear, and let me see it."
otherwise loom_free:
    odile "Cogs, crank and cards, dear. And remember where you are: in here, whatever is painted is real."
click stairs: go studio
click study_door: go study
click cellar_door: go cellar

use thread on portrait:
    sound fanfare, jot thread1
    odile "There it is: the very colour of the last light on a wall."
    wren "One of six. But where is Odile? The real one, I mean."
    odile "Wherever the sixth has gone, I expect, and holding on tight. Take this one home first."
    wait 0.5, end


location 3 studio "Studio" back=hall ambient=breeze
coin coin
object canvas "Odile has sketched a cog here, but never coloured it in."
object shelf "A bottle, a goblet, an inkwell and a skull: Odile’s models for still lifes."
object observatory_painting "An observatory under the stars, in Odile’s quick little strokes."
object rope "A coil of rope, for hanging pictures. It is too short for anything else."
object bottle "Turpentine, nearly empty. The cat was named after it."
object window "The sun stands still on the rooftops. It will not set until the Weave is whole."
object left_curtain right_curtain "Teal curtains, drawn back so that Odile had all the light there was."
object workbench_done hidden "Odile’s workbench. I have taken what I needed from it."

object painted_canvas hidden "Odile’s cog is brass now, and the canvas is bare again."
click loom: go works
# What the loom lacks is fitted close up: used on the loom in the room, it is carried in, still in hand.
use crank on loom again keep ClearSelection=false CountThisQuest=false DisableHint=true: go works DontClearInventorySelection=true, say "The crank fits the square socket beside the pegs."
use cogs on loom again keep ClearSelection=false CountThisQuest=false DisableHint=true: go works DontClearInventorySelection=true, say "The cogs go on the three bare pegs."
use pattern on loom again keep ClearSelection=false CountThisQuest=false DisableHint=true: go works DontClearInventorySelection=true, say "The cards go in the slot for the pattern."
use drawer_key on workbench again keep CountThisQuest=false DisableHint=true: say "The workbench drawer is not locked. The key is for one in the study."
use drawer_key on workbench_done again keep CountThisQuest=false DisableHint=true: say "The workbench drawer is not locked. The key is for one in the study."
# The stencils look as if they were for this easel; they go on the one in the attic.
use sign_1 on painted_canvas again keep CountThisQuest=false DisableHint=true: say "Not this easel: the stencils go on the one in the attic."
use sign_2 on painted_canvas again keep CountThisQuest=false DisableHint=true: say "Not this easel: the stencils go on the one in the attic."
use sign_3 on painted_canvas again keep CountThisQuest=false DisableHint=true: say "Not this easel: the stencils go on the one in the attic."
use sign_4 on painted_canvas again keep CountThisQuest=false DisableHint=true: say "Not this easel: the stencils go on the one in the attic."
# The loom and the canvas send on what they do not take.
use scissors on canvas again keep CountThisQuest=false DisableHint=true: say "Not the canvas: the scissors are for the cord on the study’s chest."
use crank on canvas again keep CountThisQuest=false DisableHint=true: say "Not the canvas: the crank fits the loom’s socket."
# The loom says all that it lacks only while it lacks all of it: once a part is fitted, it sends the thing on alone.
use scissors on loom again keep CountThisQuest=false DisableHint=true: fire loom_scissors
test loom_scissors: loom_cogs hidden, loom_crank hidden, loom_cards hidden
on loom_scissors: say "The loom wants cogs, a crank and cards. The scissors are for the study’s chest."
otherwise loom_scissors: say "Not the loom: the scissors are for the study’s chest."
use palette on loom again keep CountThisQuest=false DisableHint=true: fire loom_palette
test loom_palette: loom_cogs hidden, loom_crank hidden, loom_cards hidden
on loom_palette: say "The loom wants cogs, a crank and cards. The palette is for the canvas."
otherwise loom_palette: say "Not the loom: the palette is for the canvas."
use thread on loom again keep CountThisQuest=false DisableHint=true: say "The loom has let the thread go. Odile’s likeness in the hall should see it."
use Symbol1 on loom again keep CountThisQuest=false DisableHint=true: say "The loom takes its cards all together: the rest are still to paint in the attic."
use Symbol2 on loom again keep CountThisQuest=false DisableHint=true: say "The loom takes its cards all together: the rest are still to paint in the attic."
use Symbol3 on loom again keep CountThisQuest=false DisableHint=true: say "The loom takes its cards all together: the rest are still to paint in the attic."
use Symbol4 on loom again keep CountThisQuest=false DisableHint=true: say "The loom takes its cards all together: the rest are still to paint in the attic."
# What the loom sends on close up, it sends on from the room as well.
use sign_1 on loom again keep CountThisQuest=false DisableHint=true: say "The loom wants cards. The stencils become cards on the attic easel."
use sign_2 on loom again keep CountThisQuest=false DisableHint=true: say "The loom wants cards. The stencils become cards on the attic easel."
use sign_3 on loom again keep CountThisQuest=false DisableHint=true: say "The loom wants cards. The stencils become cards on the attic easel."
use sign_4 on loom again keep CountThisQuest=false DisableHint=true: say "The loom wants cards. The stencils become cards on the attic easel."
use drawer_key on loom again keep CountThisQuest=false DisableHint=true: fire loom_key
test loom_key: loom_cogs hidden, loom_crank hidden, loom_cards hidden
on loom_key: say "The loom wants cogs, a crank and cards. The key is for a drawer in the study."
otherwise loom_key: say "Not the loom: the key is for a drawer in the study."
use matches on loom again keep CountThisQuest=false DisableHint=true: fire loom_matches
test loom_matches: loom_cogs hidden, loom_crank hidden, loom_cards hidden
on loom_matches: say "The loom wants cogs, a crank and cards. The matches are for the cellar’s lantern."
otherwise loom_matches: say "Not the loom: the matches are for the cellar’s lantern."
use duster on loom again keep CountThisQuest=false DisableHint=true: fire loom_duster
test loom_duster: loom_cogs hidden, loom_crank hidden, loom_cards hidden
on loom_duster: say "The loom wants cogs, a crank and cards. The duster is for the dusty picture in the attic."
otherwise loom_duster: say "Not the loom: the duster is for the dusty picture in the attic."
use cellar.gem1 on loom again keep CountThisQuest=false DisableHint=true: fire loom_gem1
test loom_gem1: loom_cogs hidden, loom_crank hidden, loom_cards hidden
on loom_gem1: say "The loom wants cogs, a crank and cards. The scales in the cellar will weigh the ruby."
otherwise loom_gem1: say "Not the loom: the scales in the cellar will weigh the ruby."
use cellar.gem2 on loom again keep CountThisQuest=false DisableHint=true: fire loom_gem2
test loom_gem2: loom_cogs hidden, loom_crank hidden, loom_cards hidden
on loom_gem2: say "The loom wants cogs, a crank and cards. The scales in the cellar will weigh the emerald."
otherwise loom_gem2: say "Not the loom: the scales in the cellar will weigh the emerald."
use cellar.gem3 on loom again keep CountThisQuest=false DisableHint=true: fire loom_gem3
test loom_gem3: loom_cogs hidden, loom_crank hidden, loom_cards hidden
on loom_gem3: say "The loom wants cogs, a crank and cards. The scales in the cellar will weigh the sapphire."
otherwise loom_gem3: say "Not the loom: the scales in the cellar will weigh the sapphire."
use gem1_sign on loom again keep CountThisQuest=false DisableHint=true: fire loom_gem1_sign
test loom_gem1_sign: loom_cogs hidden, loom_crank hidden, loom_cards hidden
on loom_gem1_sign: say "The loom wants cogs, a crank and cards. The ruby goes into the vault, in the cellar."
otherwise loom_gem1_sign: say "Not the loom: the ruby goes into the vault, in the cellar."
use gem2_sign on loom again keep CountThisQuest=false DisableHint=true: fire loom_gem2_sign
test loom_gem2_sign: loom_cogs hidden, loom_crank hidden, loom_cards hidden
on loom_gem2_sign: say "The loom wants cogs, a crank and cards. The emerald goes into the vault, in the cellar."
otherwise loom_gem2_sign: say "Not the loom: the emerald goes into the vault, in the cellar."
use gem3_sign on loom again keep CountThisQuest=false DisableHint=true: fire loom_gem3_sign
test loom_gem3_sign: loom_cogs hidden, loom_crank hidden, loom_cards hidden
on loom_gem3_sign: say "The loom wants cogs, a crank and cards. The sapphire goes into the vault, in the cellar."
otherwise loom_gem3_sign: say "Not the loom: the sapphire goes into the vault, in the cellar."
click ladder: go attic
use palette on canvas:
    sound scrub, show painted_cog fade=1.2, hide sketch, show painted_canvas
    say "The paint dries at once and turns to brass. Overhead, a ladder unrolls."
    show ladder, begin optics, begin dusting, begin number, begin colouring
    note chapter3_paint

scene 1 bench back=studio
search clutter from=workbench:
    moth1 moth2 moth3, crescent "Crescent moon", owl, hourglass, violin, ring, pear, feather
    spectacles, sailboat, knight "Chess knight", rose
won clutter: take scissors, show studio.workbench_done


close-up 6 works of=studio
object pegs "Three bare pegs. The loom will take its cogs only all three at once."
object wheel1 wheel2 wheel3 "The cogs sit fast on their pegs."
object handle "The crank is home on its square. The loom turns it by itself when it is whole."
object cards "The pattern cards are in their slot."
object socket "A square socket, for a crank."
object tangle "The amber thread! It is wound so tight that only the loom can free it."
item thread "Amber thread" InventoryEmitter=enchanted
object card_slot "A slot for the cards that tell the loom its pattern."
object loom_frame "Odile’s old loom, its walnut worn smooth and its warp strung tight from beam to beam."
all mended

# Some of the cogs cannot be held, and so are not carried in: the loom says why as it opens, once its first remark
# has been made.
enter works: fire works_some_cogs
test works_some_cogs any: garden_cog found, painted_cog found, cellar_cog found
on works_some_cogs: fire works_all_cogs
test works_all_cogs: garden_cog found, painted_cog found, cellar_cog found
otherwise works_all_cogs: say "The loom will take its cogs only all three at once, and I have not found them all yet."
enter works once: say "Three bare pegs for cogs, a square socket for a crank, and a slot for pattern cards."

use cogs on pegs: sound clink, show wheel1 wheel2 wheel3 studio.loom_cogs, fire mended
use crank on socket: sound clink, show handle studio.loom_crank, fire mended
use pattern on card_slot: sound slide, show cards studio.loom_cards, fire mended
use sign_1 on card_slot again keep CountThisQuest=false DisableHint=true: say "The loom wants cards. The stencils become cards on the attic easel."
use sign_2 on card_slot again keep CountThisQuest=false DisableHint=true: say "The loom wants cards. The stencils become cards on the attic easel."
use sign_3 on card_slot again keep CountThisQuest=false DisableHint=true: say "The loom wants cards. The stencils become cards on the attic easel."
use sign_4 on card_slot again keep CountThisQuest=false DisableHint=true: say "The loom wants cards. The stencils become cards on the attic easel."
use Symbol1 on card_slot again keep CountThisQuest=false DisableHint=true: say "The loom takes its cards all together: the rest are still to paint in the attic."
use Symbol2 on card_slot again keep CountThisQuest=false DisableHint=true: say "The loom takes its cards all together: the rest are still to paint in the attic."
use Symbol3 on card_slot again keep CountThisQuest=false DisableHint=true: say "The loom takes its cards all together: the rest are still to paint in the attic."
use Symbol4 on card_slot again keep CountThisQuest=false DisableHint=true: say "The loom takes its cards all together: the rest are still to paint in the attic."
# What the loom lacks, used on another of its places or on the thread, stays in hand and is sent to its own.
use crank on pegs again keep ClearSelection=false CountThisQuest=false DisableHint=true: say "Not the pegs: the crank fits the square socket beside them."
use crank on card_slot again keep ClearSelection=false CountThisQuest=false DisableHint=true: say "Not the slot: the crank fits the square socket beside the pegs."
use crank on tangle again keep ClearSelection=false CountThisQuest=false DisableHint=true: say "Not the thread: the crank fits the square socket beside the pegs."
use cogs on socket again keep ClearSelection=false CountThisQuest=false DisableHint=true: say "Not the socket: the cogs go on the three bare pegs."
use cogs on card_slot again keep ClearSelection=false CountThisQuest=false DisableHint=true: say "Not the slot: the cogs go on the three bare pegs."
use cogs on tangle again keep ClearSelection=false CountThisQuest=false DisableHint=true: say "Not the thread: the cogs go on the three bare pegs."
use pattern on pegs again keep ClearSelection=false CountThisQuest=false DisableHint=true: say "Not the pegs: the cards go in the slot for the pattern."
use pattern on socket again keep ClearSelection=false CountThisQuest=false DisableHint=true: say "Not the socket: the cards go in the slot for the pattern."
use pattern on tangle again keep ClearSelection=false CountThisQuest=false DisableHint=true: say "Not the thread: the cards go in the slot for the pattern."
# So does one used on what is already fitted there.
use crank on wheel1 again keep ClearSelection=false CountThisQuest=false DisableHint=true: say "Not the cogs: the crank fits the square socket beside them."
use crank on wheel2 again keep ClearSelection=false CountThisQuest=false DisableHint=true: say "Not the cogs: the crank fits the square socket beside them."
use crank on wheel3 again keep ClearSelection=false CountThisQuest=false DisableHint=true: say "Not the cogs: the crank fits the square socket beside them."
use crank on cards again keep ClearSelection=false CountThisQuest=false DisableHint=true: say "Not the cards: the crank fits the square socket beside the pegs."
use cogs on handle again keep ClearSelection=false CountThisQuest=false DisableHint=true: say "Not the crank: the cogs go on the three bare pegs."
use cogs on cards again keep ClearSelection=false CountThisQuest=false DisableHint=true: say "Not the cards: the cogs go on the three bare pegs."
use pattern on wheel1 again keep ClearSelection=false CountThisQuest=false DisableHint=true: say "Not the cogs: the cards go in the slot for the pattern."
use pattern on wheel2 again keep ClearSelection=false CountThisQuest=false DisableHint=true: say "Not the cogs: the cards go in the slot for the pattern."
use pattern on wheel3 again keep ClearSelection=false CountThisQuest=false DisableHint=true: say "Not the cogs: the cards go in the slot for the pattern."
use pattern on handle again keep ClearSelection=false CountThisQuest=false DisableHint=true: say "Not the crank: the cards go in the slot for the pattern."
# Whatever else is carried to the loom is sent where it belongs.
use scissors on pegs again keep CountThisQuest=false DisableHint=true: say "Not the pegs: the scissors are for the cord on the study’s chest."
use drawer_key on pegs again keep CountThisQuest=false DisableHint=true: say "Not the pegs: the key is for a drawer in the study."
use palette on pegs again keep CountThisQuest=false DisableHint=true: say "Not the pegs: the palette is for the sketched cog on the canvas."
use matches on pegs again keep CountThisQuest=false DisableHint=true: say "Not the pegs: the matches are for the cellar’s lantern."
use cellar.gem1 on pegs again keep CountThisQuest=false DisableHint=true: say "Not the pegs: the scales in the cellar will weigh the ruby."
use cellar.gem2 on pegs again keep CountThisQuest=false DisableHint=true: say "Not the pegs: the scales in the cellar will weigh the emerald."
use cellar.gem3 on pegs again keep CountThisQuest=false DisableHint=true: say "Not the pegs: the scales in the cellar will weigh the sapphire."
use gem1_sign on pegs again keep CountThisQuest=false DisableHint=true: say "Not the pegs: the ruby goes into the vault, in the cellar."
use gem2_sign on pegs again keep CountThisQuest=false DisableHint=true: say "Not the pegs: the emerald goes into the vault, in the cellar."
use gem3_sign on pegs again keep CountThisQuest=false DisableHint=true: say "Not the pegs: the sapphire goes into the vault, in the cellar."
use duster on pegs again keep CountThisQuest=false DisableHint=true: say "Not the pegs: the duster is for the dusty picture in the attic."
use sign_1 on pegs again keep CountThisQuest=false DisableHint=true: say "Not the pegs: the stencils go on the easel in the attic."
use sign_2 on pegs again keep CountThisQuest=false DisableHint=true: say "Not the pegs: the stencils go on the easel in the attic."
use sign_3 on pegs again keep CountThisQuest=false DisableHint=true: say "Not the pegs: the stencils go on the easel in the attic."
use sign_4 on pegs again keep CountThisQuest=false DisableHint=true: say "Not the pegs: the stencils go on the easel in the attic."
use Symbol1 on pegs again keep CountThisQuest=false DisableHint=true: say "Not the pegs: the loom takes its cards all together, once all four are painted."
use Symbol2 on pegs again keep CountThisQuest=false DisableHint=true: say "Not the pegs: the loom takes its cards all together, once all four are painted."
use Symbol3 on pegs again keep CountThisQuest=false DisableHint=true: say "Not the pegs: the loom takes its cards all together, once all four are painted."
use Symbol4 on pegs again keep CountThisQuest=false DisableHint=true: say "Not the pegs: the loom takes its cards all together, once all four are painted."
use scissors on socket again keep CountThisQuest=false DisableHint=true: say "Not the socket: the scissors are for the cord on the study’s chest."
use drawer_key on socket again keep CountThisQuest=false DisableHint=true: say "Not the socket: the key is for a drawer in the study."
use palette on socket again keep CountThisQuest=false DisableHint=true: say "Not the socket: the palette is for the sketched cog on the canvas."
use matches on socket again keep CountThisQuest=false DisableHint=true: say "Not the socket: the matches are for the cellar’s lantern."
use cellar.gem1 on socket again keep CountThisQuest=false DisableHint=true: say "Not the socket: the scales in the cellar will weigh the ruby."
use cellar.gem2 on socket again keep CountThisQuest=false DisableHint=true: say "Not the socket: the scales in the cellar will weigh the emerald."
use cellar.gem3 on socket again keep CountThisQuest=false DisableHint=true: say "Not the socket: the scales in the cellar will weigh the sapphire."
use gem1_sign on socket again keep CountThisQuest=false DisableHint=true: say "Not the socket: the ruby goes into the vault, in the cellar."
use gem2_sign on socket again keep CountThisQuest=false DisableHint=true: say "Not the socket: the emerald goes into the vault, in the cellar."
use gem3_sign on socket again keep CountThisQuest=false DisableHint=true: say "Not the socket: the sapphire goes into the vault, in the cellar."
use duster on socket again keep CountThisQuest=false DisableHint=true: say "Not the socket: the duster is for the dusty picture in the attic."
use sign_1 on socket again keep CountThisQuest=false DisableHint=true: say "Not the socket: the stencils go on the easel in the attic."
use sign_2 on socket again keep CountThisQuest=false DisableHint=true: say "Not the socket: the stencils go on the easel in the attic."
use sign_3 on socket again keep CountThisQuest=false DisableHint=true: say "Not the socket: the stencils go on the easel in the attic."
use sign_4 on socket again keep CountThisQuest=false DisableHint=true: say "Not the socket: the stencils go on the easel in the attic."
use Symbol1 on socket again keep CountThisQuest=false DisableHint=true: say "Not the socket: the loom takes its cards all together, once all four are painted."
use Symbol2 on socket again keep CountThisQuest=false DisableHint=true: say "Not the socket: the loom takes its cards all together, once all four are painted."
use Symbol3 on socket again keep CountThisQuest=false DisableHint=true: say "Not the socket: the loom takes its cards all together, once all four are painted."
use Symbol4 on socket again keep CountThisQuest=false DisableHint=true: say "Not the socket: the loom takes its cards all together, once all four are painted."
use scissors on card_slot again keep CountThisQuest=false DisableHint=true: say "Not the slot: the scissors are for the cord on the study’s chest."
use drawer_key on card_slot again keep CountThisQuest=false DisableHint=true: say "Not the slot: the key is for a drawer in the study."
use palette on card_slot again keep CountThisQuest=false DisableHint=true: say "Not the slot: the palette is for the sketched cog on the canvas."
use matches on card_slot again keep CountThisQuest=false DisableHint=true: say "Not the slot: the matches are for the cellar’s lantern."
use cellar.gem1 on card_slot again keep CountThisQuest=false DisableHint=true: say "Not the slot: the scales in the cellar will weigh the ruby."
use cellar.gem2 on card_slot again keep CountThisQuest=false DisableHint=true: say "Not the slot: the scales in the cellar will weigh the emerald."
use cellar.gem3 on card_slot again keep CountThisQuest=false DisableHint=true: say "Not the slot: the scales in the cellar will weigh the sapphire."
use gem1_sign on card_slot again keep CountThisQuest=false DisableHint=true: say "Not the slot: the ruby goes into the vault, in the cellar."
use gem2_sign on card_slot again keep CountThisQuest=false DisableHint=true: say "Not the slot: the emerald goes into the vault, in the cellar."
use gem3_sign on card_slot again keep CountThisQuest=false DisableHint=true: say "Not the slot: the sapphire goes into the vault, in the cellar."
use duster on card_slot again keep CountThisQuest=false DisableHint=true: say "Not the slot: the duster is for the dusty picture in the attic."
use scissors on tangle again keep CountThisQuest=false DisableHint=true: say "Cut, it would snap. The scissors are for the cord on the study’s chest."
use drawer_key on tangle again keep CountThisQuest=false DisableHint=true: say "Not the thread: the key is for a drawer in the study."
use palette on tangle again keep CountThisQuest=false DisableHint=true: say "Not the thread: the palette is for the sketched cog on the canvas."
use matches on tangle again keep CountThisQuest=false DisableHint=true: say "Not near the thread! The matches are for the cellar’s lantern."
use cellar.gem1 on tangle again keep CountThisQuest=false DisableHint=true: say "Not the thread: the scales in the cellar will weigh the ruby."
use cellar.gem2 on tangle again keep CountThisQuest=false DisableHint=true: say "Not the thread: the scales in the cellar will weigh the emerald."
use cellar.gem3 on tangle again keep CountThisQuest=false DisableHint=true: say "Not the thread: the scales in the cellar will weigh the sapphire."
use gem1_sign on tangle again keep CountThisQuest=false DisableHint=true: say "Not the thread: the ruby goes into the vault, in the cellar."
use gem2_sign on tangle again keep CountThisQuest=false DisableHint=true: say "Not the thread: the emerald goes into the vault, in the cellar."
use gem3_sign on tangle again keep CountThisQuest=false DisableHint=true: say "Not the thread: the sapphire goes into the vault, in the cellar."
use duster on tangle again keep CountThisQuest=false DisableHint=true: say "Not the thread: the duster is for the dusty picture in the attic."
use sign_1 on tangle again keep CountThisQuest=false DisableHint=true: say "Not the thread: the stencils go on the easel in the attic."
use sign_2 on tangle again keep CountThisQuest=false DisableHint=true: say "Not the thread: the stencils go on the easel in the attic."
use sign_3 on tangle again keep CountThisQuest=false DisableHint=true: say "Not the thread: the stencils go on the easel in the attic."
use sign_4 on tangle again keep CountThisQuest=false DisableHint=true: say "Not the thread: the stencils go on the easel in the attic."
use Symbol1 on tangle again keep CountThisQuest=false DisableHint=true: say "Not the thread: the loom takes its cards all together, once all four are painted."
use Symbol2 on tangle again keep CountThisQuest=false DisableHint=true: say "Not the thread: the loom takes its cards all together, once all four are painted."
use Symbol3 on tangle again keep CountThisQuest=false DisableHint=true: say "Not the thread: the loom takes its cards all together, once all four are painted."
use Symbol4 on tangle again keep CountThisQuest=false DisableHint=true: say "Not the thread: the loom takes its cards all together, once all four are painted."
# The loom itself, clicked between its works, sends on what is carried to it as its works do.
use crank on loom_frame again keep ClearSelection=false CountThisQuest=false DisableHint=true: say "Not the frame: the crank fits the square socket beside the pegs."
use cogs on loom_frame again keep ClearSelection=false CountThisQuest=false DisableHint=true: say "Not the frame: the cogs go on the three bare pegs."
use pattern on loom_frame again keep ClearSelection=false CountThisQuest=false DisableHint=true: say "Not the frame: the cards go in the slot for the pattern."
use scissors on loom_frame again keep CountThisQuest=false DisableHint=true: say "Not the frame: the scissors are for the cord on the study’s chest."
use drawer_key on loom_frame again keep CountThisQuest=false DisableHint=true: say "Not the frame: the key is for a drawer in the study."
use palette on loom_frame again keep CountThisQuest=false DisableHint=true: say "Not the frame: the palette is for the sketched cog on the canvas."
use matches on loom_frame again keep CountThisQuest=false DisableHint=true: say "Not the frame: the matches are for the cellar’s lantern."
use cellar.gem1 on loom_frame again keep CountThisQuest=false DisableHint=true: say "Not the frame: the scales in the cellar will weigh the ruby."
use cellar.gem2 on loom_frame again keep CountThisQuest=false DisableHint=true: say "Not the frame: the scales in the cellar will weigh the emerald."
use cellar.gem3 on loom_frame again keep CountThisQuest=false DisableHint=true: say "Not the frame: the scales in the cellar will weigh the sapphire."
use gem1_sign on loom_frame again keep CountThisQuest=false DisableHint=true: say "Not the frame: the ruby goes into the vault, in the cellar."
use gem2_sign on loom_frame again keep CountThisQuest=false DisableHint=true: say "Not the frame: the emerald goes into the vault, in the cellar."
use gem3_sign on loom_frame again keep CountThisQuest=false DisableHint=true: say "Not the frame: the sapphire goes into the vault, in the cellar."
use duster on loom_frame again keep CountThisQuest=false DisableHint=true: say "Not the frame: the duster is for the dusty picture in the attic."
use sign_1 on loom_frame again keep CountThisQuest=false DisableHint=true: say "Not the frame: the stencils go on the easel in the attic."
use sign_2 on loom_frame again keep CountThisQuest=false DisableHint=true: say "Not the frame: the stencils go on the easel in the attic."
use sign_3 on loom_frame again keep CountThisQuest=false DisableHint=true: say "Not the frame: the stencils go on the easel in the attic."
use sign_4 on loom_frame again keep CountThisQuest=false DisableHint=true: say "Not the frame: the stencils go on the easel in the attic."
use Symbol1 on loom_frame again keep CountThisQuest=false DisableHint=true: say "Not the frame: the loom takes its cards all together, once all four are painted."
use Symbol2 on loom_frame again keep CountThisQuest=false DisableHint=true: say "Not the frame: the loom takes its cards all together, once all four are painted."
use Symbol3 on loom_frame again keep CountThisQuest=false DisableHint=true: say "Not the frame: the loom takes its cards all together, once all four are painted."
use Symbol4 on loom_frame again keep CountThisQuest=false DisableHint=true: say "Not the frame: the loom takes its cards all together, once all four are painted."
use thread on loom_frame again keep CountThisQuest=false DisableHint=true: say "The loom has let the thread go. Odile’s likeness in the hall should see it."
# So is one used on what is fitted there, and the thread once it is free.
use duster on wheel1 again keep CountThisQuest=false DisableHint=true: say "Not the cogs: the duster is for the dusty picture in the attic."
use sign_1 on wheel1 again keep CountThisQuest=false DisableHint=true: say "Not the cogs: the stencils go on the easel in the attic."
use sign_2 on wheel1 again keep CountThisQuest=false DisableHint=true: say "Not the cogs: the stencils go on the easel in the attic."
use sign_3 on wheel1 again keep CountThisQuest=false DisableHint=true: say "Not the cogs: the stencils go on the easel in the attic."
use sign_4 on wheel1 again keep CountThisQuest=false DisableHint=true: say "Not the cogs: the stencils go on the easel in the attic."
use Symbol1 on wheel1 again keep CountThisQuest=false DisableHint=true: say "Not the cogs: the loom takes its cards all together, once all four are painted."
use Symbol2 on wheel1 again keep CountThisQuest=false DisableHint=true: say "Not the cogs: the loom takes its cards all together, once all four are painted."
use Symbol3 on wheel1 again keep CountThisQuest=false DisableHint=true: say "Not the cogs: the loom takes its cards all together, once all four are painted."
use Symbol4 on wheel1 again keep CountThisQuest=false DisableHint=true: say "Not the cogs: the loom takes its cards all together, once all four are painted."
use duster on wheel2 again keep CountThisQuest=false DisableHint=true: say "Not the cogs: the duster is for the dusty picture in the attic."
use sign_1 on wheel2 again keep CountThisQuest=false DisableHint=true: say "Not the cogs: the stencils go on the easel in the attic."
use sign_2 on wheel2 again keep CountThisQuest=false DisableHint=true: say "Not the cogs: the stencils go on the easel in the attic."
use sign_3 on wheel2 again keep CountThisQuest=false DisableHint=true: say "Not the cogs: the stencils go on the easel in the attic."
use sign_4 on wheel2 again keep CountThisQuest=false DisableHint=true: say "Not the cogs: the stencils go on the easel in the attic."
use Symbol1 on wheel2 again keep CountThisQuest=false DisableHint=true: say "Not the cogs: the loom takes its cards all together, once all four are painted."
use Symbol2 on wheel2 again keep CountThisQuest=false DisableHint=true: say "Not the cogs: the loom takes its cards all together, once all four are painted."
use Symbol3 on wheel2 again keep CountThisQuest=false DisableHint=true: say "Not the cogs: the loom takes its cards all together, once all four are painted."
use Symbol4 on wheel2 again keep CountThisQuest=false DisableHint=true: say "Not the cogs: the loom takes its cards all together, once all four are painted."
use duster on wheel3 again keep CountThisQuest=false DisableHint=true: say "Not the cogs: the duster is for the dusty picture in the attic."
use sign_1 on wheel3 again keep CountThisQuest=false DisableHint=true: say "Not the cogs: the stencils go on the easel in the attic."
use sign_2 on wheel3 again keep CountThisQuest=false DisableHint=true: say "Not the cogs: the stencils go on the easel in the attic."
use sign_3 on wheel3 again keep CountThisQuest=false DisableHint=true: say "Not the cogs: the stencils go on the easel in the attic."
use sign_4 on wheel3 again keep CountThisQuest=false DisableHint=true: say "Not the cogs: the stencils go on the easel in the attic."
use Symbol1 on wheel3 again keep CountThisQuest=false DisableHint=true: say "Not the cogs: the loom takes its cards all together, once all four are painted."
use Symbol2 on wheel3 again keep CountThisQuest=false DisableHint=true: say "Not the cogs: the loom takes its cards all together, once all four are painted."
use Symbol3 on wheel3 again keep CountThisQuest=false DisableHint=true: say "Not the cogs: the loom takes its cards all together, once all four are painted."
use Symbol4 on wheel3 again keep CountThisQuest=false DisableHint=true: say "Not the cogs: the loom takes its cards all together, once all four are painted."
use drawer_key on handle again keep CountThisQuest=false DisableHint=true: say "Not the crank: the key is for a drawer in the study."
use palette on handle again keep CountThisQuest=false DisableHint=true: say "Not the crank: the palette is for the sketched cog on the canvas."
use cellar.gem1 on handle again keep CountThisQuest=false DisableHint=true: say "Not the crank: the scales in the cellar will weigh the ruby."
use cellar.gem2 on handle again keep CountThisQuest=false DisableHint=true: say "Not the crank: the scales in the cellar will weigh the emerald."
use cellar.gem3 on handle again keep CountThisQuest=false DisableHint=true: say "Not the crank: the scales in the cellar will weigh the sapphire."
use gem1_sign on handle again keep CountThisQuest=false DisableHint=true: say "Not the crank: the ruby goes into the vault, in the cellar."
use gem2_sign on handle again keep CountThisQuest=false DisableHint=true: say "Not the crank: the emerald goes into the vault, in the cellar."
use gem3_sign on handle again keep CountThisQuest=false DisableHint=true: say "Not the crank: the sapphire goes into the vault, in the cellar."
use duster on handle again keep CountThisQuest=false DisableHint=true: say "Not the crank: the duster is for the dusty picture in the attic."
use sign_1 on handle again keep CountThisQuest=false DisableHint=true: say "Not the crank: the stencils go on the easel in the attic."
use sign_2 on handle again keep CountThisQuest=false DisableHint=true: say "Not the crank: the stencils go on the easel in the attic."
use sign_3 on handle again keep CountThisQuest=false DisableHint=true: say "Not the crank: the stencils go on the easel in the attic."
use sign_4 on handle again keep CountThisQuest=false DisableHint=true: say "Not the crank: the stencils go on the easel in the attic."
use Symbol1 on handle again keep CountThisQuest=false DisableHint=true: say "Not the crank: the loom takes its cards all together, once all four are painted."
use Symbol2 on handle again keep CountThisQuest=false DisableHint=true: say "Not the crank: the loom takes its cards all together, once all four are painted."
use Symbol3 on handle again keep CountThisQuest=false DisableHint=true: say "Not the crank: the loom takes its cards all together, once all four are painted."
use Symbol4 on handle again keep CountThisQuest=false DisableHint=true: say "Not the crank: the loom takes its cards all together, once all four are painted."
use scissors on cards again keep CountThisQuest=false DisableHint=true: say "Not the cards: the scissors are for the cord on the study’s chest."
use matches on cards again keep CountThisQuest=false DisableHint=true: say "Not the cards: the matches are for the cellar’s lantern."
use cellar.gem1 on cards again keep CountThisQuest=false DisableHint=true: say "Not the cards: the scales in the cellar will weigh the ruby."
use cellar.gem2 on cards again keep CountThisQuest=false DisableHint=true: say "Not the cards: the scales in the cellar will weigh the emerald."
use cellar.gem3 on cards again keep CountThisQuest=false DisableHint=true: say "Not the cards: the scales in the cellar will weigh the sapphire."
use gem1_sign on cards again keep CountThisQuest=false DisableHint=true: say "Not the cards: the ruby goes into the vault, in the cellar."
use gem2_sign on cards again keep CountThisQuest=false DisableHint=true: say "Not the cards: the emerald goes into the vault, in the cellar."
use gem3_sign on cards again keep CountThisQuest=false DisableHint=true: say "Not the cards: the sapphire goes into the vault, in the cellar."
use thread on wheel1 again keep CountThisQuest=false DisableHint=true: say "The loom has let the thread go. Odile’s likeness in the hall should see it."
use thread on wheel2 again keep CountThisQuest=false DisableHint=true: say "The loom has let the thread go. Odile’s likeness in the hall should see it."
use thread on wheel3 again keep CountThisQuest=false DisableHint=true: say "The loom has let the thread go. Odile’s likeness in the hall should see it."
use thread on handle again keep CountThisQuest=false DisableHint=true: say "The loom has let the thread go. Odile’s likeness in the hall should see it."
use thread on cards again keep CountThisQuest=false DisableHint=true: say "The loom has let the thread go. Odile’s likeness in the hall should see it."
# The loom winds the thread out as Odile said it must be, and says so as the spool comes up.
on mended:
    wait 0.8, sound ratchet, animate weave, hide tangle studio.loom_tangle fade=2.5
    wait 2.5, sound shimmer, show thread, say "Wound out whole, as Odile said: the amber thread lies free on its spool."
click thread: say "Warm as a hearth. Odile’s likeness should see this.", note chapter3_thread


location 4 study "Study" back=hall ambient=clockwork
item palette "Palette"
item matches "Matches"
coin coin
object bookcase "Pigments, varnishes, and eleven volumes on the colour of evening."
object chest "It has no lock: a cord ties it shut, knotted too tight to undo. Something sharp would cut it."
object drawer "Locked. It smells of oil paint."
object desk "Odile’s writing desk, kept as tidy as she never was."
object fern "Another fern. Odile liked something green to rest her eyes on."
object window "Nightfall over the hills, and a moon that has not moved in forty years."
object curtain "Heavy velvet, tied back. Odile liked to paint with the night looking in."
object hourglass "The sand stopped halfway, the moment the paint was dry."
object inkwell "Ink and a quill. The ink is painted wet, and it never dries."
object teacup "Odile’s tea, forgotten again. It went cold while she painted."
object left_sconce right_sconce
test sconces_lantern: cellar.flame visible
click left_sconce right_sconce: fire sconces_lantern
on sconces_lantern: say "Painted flames. The cellar’s lantern is lit now, and with no help from these."
otherwise sconces_lantern: say "Painted flames. Whatever I light the cellar with, it will not be these."
# The drawer that the key opens is only in the mirror at first: every other lock of the study points there.
use drawer_key on desk again keep CountThisQuest=false DisableHint=true: fire desk_key
test desk_key: drawer hidden
on desk_key: say "Its little drawer has no keyhole. The one the key fits, only the mirror remembers."
otherwise desk_key: say "The drawer the mirror remembered is back, on the right of the desk: the key is for that."
use palette on desk again keep CountThisQuest=false DisableHint=true: say "Not the desk: the palette is for the sketched cog on the canvas in the studio."
use matches on desk again keep CountThisQuest=false DisableHint=true: say "Nothing on the desk wants a flame. The cellar is where a flame is wanted."
use scissors on desk again keep CountThisQuest=false DisableHint=true: say "Not the desk: the scissors are for the cord that ties the chest."
use drawer_key on chest again keep CountThisQuest=false DisableHint=true: say "The chest is tied, not locked. The key wants a drawer."
# Whatever else is carried here before the scissors, the chest sends the player to the cord.
use palette on chest again keep CountThisQuest=false DisableHint=true: say "The chest has no lock to open. Only the cord holds it, and something sharp would cut it."
use duster on chest again keep CountThisQuest=false DisableHint=true: say "The chest has no lock to open. Only the cord holds it, and something sharp would cut it."
use sign_1 on chest again keep CountThisQuest=false DisableHint=true: say "The chest has no lock to open. Only the cord holds it, and something sharp would cut it."
use sign_2 on chest again keep CountThisQuest=false DisableHint=true: say "The chest has no lock to open. Only the cord holds it, and something sharp would cut it."
use sign_3 on chest again keep CountThisQuest=false DisableHint=true: say "The chest has no lock to open. Only the cord holds it, and something sharp would cut it."
use sign_4 on chest again keep CountThisQuest=false DisableHint=true: say "The chest has no lock to open. Only the cord holds it, and something sharp would cut it."
use pattern on chest again keep CountThisQuest=false DisableHint=true: say "The chest has no lock to open. Only the cord holds it, and something sharp would cut it."
object open_chest hidden "Odile’s chest, open at last."
use drawer_key on open_chest again keep CountThisQuest=false DisableHint=true: say "The chest was never locked. The key wants a drawer."
use drawer_key on matches again keep CountThisQuest=false DisableHint=true: say "The chest was never locked. The key wants a drawer."
object mirror_done hidden "The glass shows the room as it is now, drawer and all."
use drawer_key on mirror_done again keep CountThisQuest=false DisableHint=true: say "The drawer it remembered is back on the desk. The key is for that."
use drawer_key on shards again keep CountThisQuest=false DisableHint=true: say "The drawer Odile meant is the one the mirror remembers. The glass must be whole first."
use drawer_key on mirror again keep CountThisQuest=false DisableHint=true: say "The glass remembers a second drawer, with a keyhole, that this desk lacks. Look closer into the mirror."
use matches on left_sconce again keep CountThisQuest=false DisableHint=true: say "Painted flames want no lighting. The cellar is where a flame is wanted."
use matches on right_sconce again keep CountThisQuest=false DisableHint=true: say "Painted flames want no lighting. The cellar is where a flame is wanted."
minigame scraps CMiniGamePaper chapter3/puzzle-paper HintTextLocaleID=text:HINT_PUZZLE_PAPER menu=chapter3/menu-paper
minigame junk CMiniGameHole chapter3/puzzle-hole HintTextLocaleID=text:HINT_PUZZLE_HOLE MiniGameStringParam=key GlimFile=glim/chapter3/minigame-hole.glim menu=chapter3/menu-hole
minigame glazing CMiniGameMirror chapter3/puzzle-mirror HintTextLocaleID=text:HINT_PUZZLE_MIRROR menu=chapter3/menu-mirror
minigame reflection CMiniGameDifferences chapter3/puzzle-differences HintTextLocaleID=text:HINT_PUZZLE_DIFFERENCES menu=chapter3/menu-differences

click letter: play scraps
won scraps:
    disable letter, show floorboard fade=0
    wren "“Follow the threads, all six.” And on the back: “Drawer key under the loose board. The drawer only the mirror remembers. Keep the matches away from the cat.”"
click floorboard: play junk
won junk: disable floorboard, take drawer_key, say "The drawer key was under it all."

click shards: play glazing
won glazing: sound shimmer, hide shards fade=0, show mirror fade=0, say "Whole again, but the glass remembers this room otherwise: a second drawer, with a keyhole."
click mirror: play reflection
won reflection: sound shimmer, disable mirror, show mirror_done drawer fade=0, say "The room gives way: the desk has its second drawer again, as the mirror remembers it."
use drawer_key on drawer: sound unlock, show open_drawer palette

use scissors on chest: sound slide, hide cord, wait 0.5, show open_chest matches


location 5 cellar "Cellar" back=hall ambient=breeze
object darkness "It is too dark to make anything out."
# The coin glints through the dark, which covers it until the lantern is lit.
object coin_dark "A coin glints by the far barrel, but it is too dark to reach for it. The lantern first."
object lantern "There is oil in it. I only need a flame."
object shelves mouse jewel_scales vault_door inactive
item gem1 "Ruby"
item gem2 "Emerald"
item gem3 "Sapphire"
object mouse "It has been about to reach that crumb for forty years."
object far_barrel near_barrel "Painted barrels. Whatever is in them has kept for forty years."
object shelves_done hidden "Jars and odds and ends. The crank was the one thing I needed."
object lantern_lit hidden "It burns with a real flame now, and the cellar has no dark corners left."
coin coin

use matches on lantern:
    sound whoosh, show flame lantern_lit gem1 gem2 gem3, hide darkness fade=1.5, hide coin_dark
    enable shelves mouse jewel_scales vault_door, begin weighing, begin combination
click jewel_scales: go scales
click vault_door: go vault
# The vault in the room shows each gem as it goes in close up, and each row as it opens there.
object vault_gem1 inactive VisibleWith=@vault.gem1-insert
object vault_gem2 inactive VisibleWith=@vault.gem2-insert
object vault_gem3 inactive VisibleWith=@vault.gem3-insert
object vault_row1 inactive VisibleWith=@vault.slot1
object vault_row2 inactive VisibleWith=@vault.slot2
object vault_row3 inactive VisibleWith=@vault.slot3
# The gems are weighed on the scales close up, and go into the vault once weighed.
use matches on darkness again keep CountThisQuest=false DisableHint=true: say "Not the dark itself: the lantern hanging from the ceiling wants the flame."
use matches on coin_dark again keep CountThisQuest=false DisableHint=true: say "Not the dark itself: the lantern hanging from the ceiling wants the flame."
# The lantern in the dark wants only its flame: what else is carried to it is sent where it belongs.
use palette on lantern again keep CountThisQuest=false DisableHint=true: say "The lantern wants a flame. The palette is for the sketched cog in the studio."
use drawer_key on lantern again keep CountThisQuest=false DisableHint=true: say "The lantern wants a flame. The key is for a drawer in the study."
use scissors on lantern again keep CountThisQuest=false DisableHint=true: say "The lantern wants a flame. The scissors are for the cord on the study’s chest."
use duster on lantern again keep CountThisQuest=false DisableHint=true: say "The lantern wants a flame. The duster is for the dusty picture in the attic."
use sign_1 on lantern again keep CountThisQuest=false DisableHint=true: say "The lantern wants a flame. The stencils go on the easel in the attic."
use sign_2 on lantern again keep CountThisQuest=false DisableHint=true: say "The lantern wants a flame. The stencils go on the easel in the attic."
use sign_3 on lantern again keep CountThisQuest=false DisableHint=true: say "The lantern wants a flame. The stencils go on the easel in the attic."
use sign_4 on lantern again keep CountThisQuest=false DisableHint=true: say "The lantern wants a flame. The stencils go on the easel in the attic."
use Symbol1 on lantern again keep CountThisQuest=false DisableHint=true: say "The lantern wants a flame. The cards go to the loom once all four are painted."
use Symbol2 on lantern again keep CountThisQuest=false DisableHint=true: say "The lantern wants a flame. The cards go to the loom once all four are painted."
use Symbol3 on lantern again keep CountThisQuest=false DisableHint=true: say "The lantern wants a flame. The cards go to the loom once all four are painted."
use Symbol4 on lantern again keep CountThisQuest=false DisableHint=true: say "The lantern wants a flame. The cards go to the loom once all four are painted."
use pattern on lantern again keep CountThisQuest=false DisableHint=true: say "The lantern wants a flame. The cards go in the loom’s slot, in the studio."
# Once lit, the lantern wants nothing more: whatever is carried to it is sent where it belongs.
use palette on lantern_lit again keep CountThisQuest=false DisableHint=true: say "Not the lantern: the palette is for the sketched cog in the studio."
use drawer_key on lantern_lit again keep CountThisQuest=false DisableHint=true: say "Not the lantern: the key is for a drawer in the study."
use gem1 on lantern_lit again keep CountThisQuest=false DisableHint=true: say "Not the lantern: the scales will weigh the ruby."
use gem2 on lantern_lit again keep CountThisQuest=false DisableHint=true: say "Not the lantern: the scales will weigh the emerald."
use gem3 on lantern_lit again keep CountThisQuest=false DisableHint=true: say "Not the lantern: the scales will weigh the sapphire."
use gem1_sign on lantern_lit again keep CountThisQuest=false DisableHint=true: say "Not the lantern: the ruby goes into the vault."
use gem2_sign on lantern_lit again keep CountThisQuest=false DisableHint=true: say "Not the lantern: the emerald goes into the vault."
use gem3_sign on lantern_lit again keep CountThisQuest=false DisableHint=true: say "Not the lantern: the sapphire goes into the vault."
use cogs on lantern_lit again keep CountThisQuest=false DisableHint=true: say "Not the lantern: the cogs are for the loom in the studio."
use crank on lantern_lit again keep CountThisQuest=false DisableHint=true: say "Not the lantern: the crank is for the loom’s socket, in the studio."
use duster on lantern_lit again keep CountThisQuest=false DisableHint=true: say "Not the lantern: the duster is for the dusty picture in the attic."
use sign_1 on lantern_lit again keep CountThisQuest=false DisableHint=true: say "Not the lantern: the stencils go on the easel in the attic."
use sign_2 on lantern_lit again keep CountThisQuest=false DisableHint=true: say "Not the lantern: the stencils go on the easel in the attic."
use sign_3 on lantern_lit again keep CountThisQuest=false DisableHint=true: say "Not the lantern: the stencils go on the easel in the attic."
use sign_4 on lantern_lit again keep CountThisQuest=false DisableHint=true: say "Not the lantern: the stencils go on the easel in the attic."
use Symbol1 on lantern_lit again keep CountThisQuest=false DisableHint=true: say "Not the lantern: the cards go to the loom once all four are painted."
use Symbol2 on lantern_lit again keep CountThisQuest=false DisableHint=true: say "Not the lantern: the cards go to the loom once all four are painted."
use Symbol3 on lantern_lit again keep CountThisQuest=false DisableHint=true: say "Not the lantern: the cards go to the loom once all four are painted."
use Symbol4 on lantern_lit again keep CountThisQuest=false DisableHint=true: say "Not the lantern: the cards go to the loom once all four are painted."
use pattern on lantern_lit again keep CountThisQuest=false DisableHint=true: say "Not the lantern: the cards go in the loom’s slot, in the studio."
use thread on lantern_lit again keep CountThisQuest=false DisableHint=true: say "Not the lantern: the thread is for Odile’s likeness in the hall."
# Whatever else is carried into the dark meets only the dark: it steers to the lantern.
use palette on darkness again keep CountThisQuest=false DisableHint=true: say "Too dark to see where anything goes. The lantern first: it only wants a flame."
use palette on coin_dark again keep CountThisQuest=false DisableHint=true: say "Too dark to see where anything goes. The lantern first: it only wants a flame."
use drawer_key on darkness again keep CountThisQuest=false DisableHint=true: say "Too dark to see where anything goes. The lantern first: it only wants a flame."
use drawer_key on coin_dark again keep CountThisQuest=false DisableHint=true: say "Too dark to see where anything goes. The lantern first: it only wants a flame."
use scissors on darkness again keep CountThisQuest=false DisableHint=true: say "Too dark to see where anything goes. The lantern first: it only wants a flame."
use scissors on coin_dark again keep CountThisQuest=false DisableHint=true: say "Too dark to see where anything goes. The lantern first: it only wants a flame."
use duster on darkness again keep CountThisQuest=false DisableHint=true: say "Too dark to see where anything goes. The lantern first: it only wants a flame."
use duster on coin_dark again keep CountThisQuest=false DisableHint=true: say "Too dark to see where anything goes. The lantern first: it only wants a flame."
use sign_1 on darkness again keep CountThisQuest=false DisableHint=true: say "Too dark to see where anything goes. The lantern first: it only wants a flame."
use sign_1 on coin_dark again keep CountThisQuest=false DisableHint=true: say "Too dark to see where anything goes. The lantern first: it only wants a flame."
use sign_2 on darkness again keep CountThisQuest=false DisableHint=true: say "Too dark to see where anything goes. The lantern first: it only wants a flame."
use sign_2 on coin_dark again keep CountThisQuest=false DisableHint=true: say "Too dark to see where anything goes. The lantern first: it only wants a flame."
use sign_3 on darkness again keep CountThisQuest=false DisableHint=true: say "Too dark to see where anything goes. The lantern first: it only wants a flame."
use sign_3 on coin_dark again keep CountThisQuest=false DisableHint=true: say "Too dark to see where anything goes. The lantern first: it only wants a flame."
use sign_4 on darkness again keep CountThisQuest=false DisableHint=true: say "Too dark to see where anything goes. The lantern first: it only wants a flame."
use sign_4 on coin_dark again keep CountThisQuest=false DisableHint=true: say "Too dark to see where anything goes. The lantern first: it only wants a flame."
use gem1 on jewel_scales again keep ClearSelection=false CountThisQuest=false DisableHint=true: go scales DontClearInventorySelection=true
use gem1 on vault_door again keep CountThisQuest=false DisableHint=true: say "Only a stone of known weight goes in. The scales will weigh the ruby."
# A weighed gem used on the vault in the room is carried into the close-up in hand, to be set in its socket there.
use gem1_sign on vault_door again keep ClearSelection=false CountThisQuest=false DisableHint=true: go vault DontClearInventorySelection=true
use gem2 on jewel_scales again keep ClearSelection=false CountThisQuest=false DisableHint=true: go scales DontClearInventorySelection=true
use gem2 on vault_door again keep CountThisQuest=false DisableHint=true: say "Only a stone of known weight goes in. The scales will weigh the emerald."
use gem2_sign on vault_door again keep ClearSelection=false CountThisQuest=false DisableHint=true: go vault DontClearInventorySelection=true
use gem3 on jewel_scales again keep ClearSelection=false CountThisQuest=false DisableHint=true: go scales DontClearInventorySelection=true
use gem3 on vault_door again keep CountThisQuest=false DisableHint=true: say "Only a stone of known weight goes in. The scales will weigh the sapphire."
use gem3_sign on vault_door again keep ClearSelection=false CountThisQuest=false DisableHint=true: go vault DontClearInventorySelection=true
use gem1_sign on jewel_scales again keep CountThisQuest=false DisableHint=true: say "The ruby is weighed already. Weighed gems go into the vault."
use gem2_sign on jewel_scales again keep CountThisQuest=false DisableHint=true: say "The emerald is weighed already. Weighed gems go into the vault."
use gem3_sign on jewel_scales again keep CountThisQuest=false DisableHint=true: say "The sapphire is weighed already. Weighed gems go into the vault."
# What the studio wants is sent there from the scales and the vault.
use palette on vault_door again keep CountThisQuest=false DisableHint=true: say "Not the vault: the palette is for the sketched cog in the studio."
use palette on jewel_scales again keep CountThisQuest=false DisableHint=true: say "The scales weigh only the gems. The palette is for the sketched cog in the studio."
use crank on vault_door again keep CountThisQuest=false DisableHint=true: say "Not the vault: the crank is for the loom’s socket, in the studio."
use crank on jewel_scales again keep CountThisQuest=false DisableHint=true: say "The scales weigh only the gems. The crank is for the loom’s socket, in the studio."
# What the scales and the vault send on close up, they send on from the cellar as well.
use drawer_key on jewel_scales again keep CountThisQuest=false DisableHint=true: say "The scales weigh only the gems. The key is for a drawer in the study."
use duster on jewel_scales again keep CountThisQuest=false DisableHint=true: say "The scales weigh only the gems. The duster is for the dusty picture in the attic."
use sign_1 on jewel_scales again keep CountThisQuest=false DisableHint=true: say "The scales weigh only the gems. The stencils go on the easel in the attic."
use sign_2 on jewel_scales again keep CountThisQuest=false DisableHint=true: say "The scales weigh only the gems. The stencils go on the easel in the attic."
use sign_3 on jewel_scales again keep CountThisQuest=false DisableHint=true: say "The scales weigh only the gems. The stencils go on the easel in the attic."
use sign_4 on jewel_scales again keep CountThisQuest=false DisableHint=true: say "The scales weigh only the gems. The stencils go on the easel in the attic."
use Symbol1 on jewel_scales again keep CountThisQuest=false DisableHint=true: say "The scales weigh only the gems. The cards go to the loom once all four are painted."
use Symbol2 on jewel_scales again keep CountThisQuest=false DisableHint=true: say "The scales weigh only the gems. The cards go to the loom once all four are painted."
use Symbol3 on jewel_scales again keep CountThisQuest=false DisableHint=true: say "The scales weigh only the gems. The cards go to the loom once all four are painted."
use Symbol4 on jewel_scales again keep CountThisQuest=false DisableHint=true: say "The scales weigh only the gems. The cards go to the loom once all four are painted."
use pattern on jewel_scales again keep CountThisQuest=false DisableHint=true: say "The scales weigh only the gems. The cards go in the loom’s slot, in the studio."
use drawer_key on vault_door again keep CountThisQuest=false DisableHint=true: say "Not the vault: the key is for a drawer in the study."
use duster on vault_door again keep CountThisQuest=false DisableHint=true: say "Not the vault: the duster is for the dusty picture in the attic."
use sign_1 on vault_door again keep CountThisQuest=false DisableHint=true: say "Not the vault: the stencils go on the easel in the attic."
use sign_2 on vault_door again keep CountThisQuest=false DisableHint=true: say "Not the vault: the stencils go on the easel in the attic."
use sign_3 on vault_door again keep CountThisQuest=false DisableHint=true: say "Not the vault: the stencils go on the easel in the attic."
use sign_4 on vault_door again keep CountThisQuest=false DisableHint=true: say "Not the vault: the stencils go on the easel in the attic."
use Symbol1 on vault_door again keep CountThisQuest=false DisableHint=true: say "Not the vault: the cards go in the loom’s slot, once all four are painted."
use Symbol2 on vault_door again keep CountThisQuest=false DisableHint=true: say "Not the vault: the cards go in the loom’s slot, once all four are painted."
use Symbol3 on vault_door again keep CountThisQuest=false DisableHint=true: say "Not the vault: the cards go in the loom’s slot, once all four are painted."
use Symbol4 on vault_door again keep CountThisQuest=false DisableHint=true: say "Not the vault: the cards go in the loom’s slot, once all four are painted."
use pattern on vault_door again keep CountThisQuest=false DisableHint=true: say "Not the vault: the cards go in the loom’s slot, in the studio."
use thread on vault_door again keep CountThisQuest=false DisableHint=true: say "Not the vault: the thread is for Odile’s likeness in the hall."

scene 2 stores back=cellar
search provisions pictures from=shelves:
    horseshoe, snail, mushroom, acorn, fish, bell, die, anchor, shell, crown, spyglass, rat "Mouse"
won provisions: take crank, show cellar.shelves_done


close-up 7 scales of=cellar
lock weighing CQuestLogicObjectChapter3Scales CountTextID="%d of %d weighed" DontDestroyWhenDoneUntilExitFromLocation=true RefusalObject=@pans_loaded BusyRefusalObject=@pans_busy WeighedMessageTextID="They balance: %s. Its label goes into the panel." HeavierMessageTextID="%s sinks: it outweighs the other plate. Add a weight there." LighterMessageTextID="%s rises: the weights outweigh it. Take one off." GemsPlateMessageTextID="%s keeps its plate to itself: the weights go on the other." MissMessageTextID="Not on a plate, so the weight went back to the table. Click a plate with it in hand to lay it there."
item gem1_sign "Ruby, weight 25"
item gem2_sign "Emerald, weight 30"
item gem3_sign "Sapphire, weight 45"
object skip Class=CQuestSkipButtonObject

# The scales weigh nothing but the gems: whatever else may be carried here is sent where it belongs (the cogs cannot
# be taken up until all three are found, after the scales). They take a gem themselves, and a click on them is for the
# weights, so their pans do not change the pointer; they speak only of what they cannot take.
object scale_pans DisableMessages=true DontShowHover=true
use crank on scale_pans again keep CountThisQuest=false DisableHint=true: say "The scales weigh only the gems. The crank is for the loom’s socket, in the studio."
use pattern on scale_pans again keep CountThisQuest=false DisableHint=true: say "The scales weigh only the gems. The cards go in the loom’s slot, in the studio."
use palette on scale_pans again keep CountThisQuest=false DisableHint=true: say "The scales weigh only the gems. The palette is for the sketched cog in the studio."
use sign_1 on scale_pans again keep CountThisQuest=false DisableHint=true: say "The scales weigh only the gems. The stencils go on the easel in the attic."
use sign_2 on scale_pans again keep CountThisQuest=false DisableHint=true: say "The scales weigh only the gems. The stencils go on the easel in the attic."
use sign_3 on scale_pans again keep CountThisQuest=false DisableHint=true: say "The scales weigh only the gems. The stencils go on the easel in the attic."
use sign_4 on scale_pans again keep CountThisQuest=false DisableHint=true: say "The scales weigh only the gems. The stencils go on the easel in the attic."
use duster on scale_pans again keep CountThisQuest=false DisableHint=true: say "The scales weigh only the gems. The duster is for the dusty picture in the attic."
use drawer_key on scale_pans again keep CountThisQuest=false DisableHint=true: say "The scales weigh only the gems. The key is for a drawer in the study."
use gem1_sign on scale_pans again keep CountThisQuest=false DisableHint=true: say "The ruby is weighed already. Weighed gems go into the vault."
use gem2_sign on scale_pans again keep CountThisQuest=false DisableHint=true: say "The emerald is weighed already. Weighed gems go into the vault."
use gem3_sign on scale_pans again keep CountThisQuest=false DisableHint=true: say "The sapphire is weighed already. Weighed gems go into the vault."
use Symbol1 on scale_pans again keep CountThisQuest=false DisableHint=true: say "The scales weigh only the gems. The cards go to the loom once all four are painted."
use Symbol2 on scale_pans again keep CountThisQuest=false DisableHint=true: say "The scales weigh only the gems. The cards go to the loom once all four are painted."
use Symbol3 on scale_pans again keep CountThisQuest=false DisableHint=true: say "The scales weigh only the gems. The cards go to the loom once all four are painted."
use Symbol4 on scale_pans again keep CountThisQuest=false DisableHint=true: say "The scales weigh only the gems. The cards go to the loom once all four are painted."
# A gem reaches the pans only when it missed a plate that would have taken it, and stays in hand for another try: the
# scales answer for it themselves when another lies there unweighed or no plate is bare, and a weight clicked with a
# gem in hand is lifted, the gem going back to the panel.
use cellar.gem1 on scale_pans again keep ClearSelection=false CountThisQuest=false DisableHint=true: say "The ruby goes on a bare plate: click on the plate itself."
use cellar.gem2 on scale_pans again keep ClearSelection=false CountThisQuest=false DisableHint=true: say "The emerald goes on a bare plate: click on the plate itself."
use cellar.gem3 on scale_pans again keep ClearSelection=false CountThisQuest=false DisableHint=true: say "The sapphire goes on a bare plate: click on the plate itself."
object pans_busy DisableMessages=true
use cellar.gem1 on pans_busy again keep CountThisQuest=false DisableHint=true: say "One gem at a time: weigh the one on the plate first, then the ruby."
use cellar.gem2 on pans_busy again keep CountThisQuest=false DisableHint=true: say "One gem at a time: weigh the one on the plate first, then the emerald."
use cellar.gem3 on pans_busy again keep CountThisQuest=false DisableHint=true: say "One gem at a time: weigh the one on the plate first, then the sapphire."
# No plate bare: so is answered one carried in from the cellar as it comes in.
object pans_loaded DisableMessages=true
use cellar.gem1 on pans_loaded again keep CountThisQuest=false DisableHint=true: say "No plate is bare. Click a weight on a plate, then the table to put it back, and lay the ruby on the bare plate."
use cellar.gem2 on pans_loaded again keep CountThisQuest=false DisableHint=true: say "No plate is bare. Click a weight on a plate, then the table to put it back, and lay the emerald on the bare plate."
use cellar.gem3 on pans_loaded again keep CountThisQuest=false DisableHint=true: say "No plate is bare. Click a weight on a plate, then the table to put it back, and lay the sapphire on the bare plate."

enter scales once: say "A gem on one plate, weights on the other; a weight lifted and clicked on the table goes back."
click skip: skip weighing
won weighing:
    disable jewel_scales
    wait 2.5, go cellar, say "All three are weighed and labelled. Now for the vault."


close-up 8 vault of=cellar
lock combination CQuestLogicObjectChapter3Vault RefusalObject=@still_wheels FullSocketObject*=@gem1_full,@gem2_full,@gem3_full
object gem1_quest "Cut for the ruby. Weighed, it goes in: take it from the panel, then click here."
object gem2_quest "Cut for the emerald. Weighed, it goes in: take it from the panel, then click here."
object gem3_quest "Cut for the sapphire. Weighed, it goes in: take it from the panel, then click here."
object skip Class=CQuestSkipButtonObject

use cellar.gem1 on gem1_quest again keep CountThisQuest=false DisableHint=true: say "Only a stone of known weight, says the socket. The scales will weigh the ruby."
use gem1_sign on gem2_quest again keep CountThisQuest=false DisableHint=true: say "Not this row: each socket is cut for its own stone."
use gem1_sign on gem3_quest again keep CountThisQuest=false DisableHint=true: say "Not this row: each socket is cut for its own stone."
use cellar.gem2 on gem2_quest again keep CountThisQuest=false DisableHint=true: say "Only a stone of known weight, says the socket. The scales will weigh the emerald."
use gem2_sign on gem1_quest again keep CountThisQuest=false DisableHint=true: say "Not this row: each socket is cut for its own stone."
use gem2_sign on gem3_quest again keep CountThisQuest=false DisableHint=true: say "Not this row: each socket is cut for its own stone."
use cellar.gem3 on gem3_quest again keep CountThisQuest=false DisableHint=true: say "Only a stone of known weight, says the socket. The scales will weigh the sapphire."
use gem3_sign on gem1_quest again keep CountThisQuest=false DisableHint=true: say "Not this row: each socket is cut for its own stone."
use gem3_sign on gem2_quest again keep CountThisQuest=false DisableHint=true: say "Not this row: each socket is cut for its own stone."
# An unweighed gem is sent to the scales from any socket, and whatever else is carried here to where it belongs.
use cellar.gem2 on gem1_quest again keep CountThisQuest=false DisableHint=true: say "Only a stone of known weight, says the socket. The scales will weigh the emerald."
use cellar.gem3 on gem1_quest again keep CountThisQuest=false DisableHint=true: say "Only a stone of known weight, says the socket. The scales will weigh the sapphire."
use cellar.gem1 on gem2_quest again keep CountThisQuest=false DisableHint=true: say "Only a stone of known weight, says the socket. The scales will weigh the ruby."
use cellar.gem3 on gem2_quest again keep CountThisQuest=false DisableHint=true: say "Only a stone of known weight, says the socket. The scales will weigh the sapphire."
use cellar.gem1 on gem3_quest again keep CountThisQuest=false DisableHint=true: say "Only a stone of known weight, says the socket. The scales will weigh the ruby."
use cellar.gem2 on gem3_quest again keep CountThisQuest=false DisableHint=true: say "Only a stone of known weight, says the socket. The scales will weigh the emerald."
use crank on gem1_quest again keep CountThisQuest=false DisableHint=true: say "Not the vault: the crank is for the loom’s socket, in the studio."
use palette on gem1_quest again keep CountThisQuest=false DisableHint=true: say "Not the vault: the palette is for the sketched cog in the studio."
use drawer_key on gem1_quest again keep CountThisQuest=false DisableHint=true: say "Not the vault: the key is for a drawer in the study."
use duster on gem1_quest again keep CountThisQuest=false DisableHint=true: say "Not the vault: the duster is for the dusty picture in the attic."
use sign_1 on gem1_quest again keep CountThisQuest=false DisableHint=true: say "Not the vault: the stencils go on the easel in the attic."
use sign_2 on gem1_quest again keep CountThisQuest=false DisableHint=true: say "Not the vault: the stencils go on the easel in the attic."
use sign_3 on gem1_quest again keep CountThisQuest=false DisableHint=true: say "Not the vault: the stencils go on the easel in the attic."
use sign_4 on gem1_quest again keep CountThisQuest=false DisableHint=true: say "Not the vault: the stencils go on the easel in the attic."
use Symbol1 on gem1_quest again keep CountThisQuest=false DisableHint=true: say "Not the vault: the cards go in the loom’s slot, once all four are painted."
use Symbol2 on gem1_quest again keep CountThisQuest=false DisableHint=true: say "Not the vault: the cards go in the loom’s slot, once all four are painted."
use Symbol3 on gem1_quest again keep CountThisQuest=false DisableHint=true: say "Not the vault: the cards go in the loom’s slot, once all four are painted."
use Symbol4 on gem1_quest again keep CountThisQuest=false DisableHint=true: say "Not the vault: the cards go in the loom’s slot, once all four are painted."
use pattern on gem1_quest again keep CountThisQuest=false DisableHint=true: say "Not the vault: the cards go in the loom’s slot, in the studio."
use crank on gem2_quest again keep CountThisQuest=false DisableHint=true: say "Not the vault: the crank is for the loom’s socket, in the studio."
use palette on gem2_quest again keep CountThisQuest=false DisableHint=true: say "Not the vault: the palette is for the sketched cog in the studio."
use drawer_key on gem2_quest again keep CountThisQuest=false DisableHint=true: say "Not the vault: the key is for a drawer in the study."
use duster on gem2_quest again keep CountThisQuest=false DisableHint=true: say "Not the vault: the duster is for the dusty picture in the attic."
use sign_1 on gem2_quest again keep CountThisQuest=false DisableHint=true: say "Not the vault: the stencils go on the easel in the attic."
use sign_2 on gem2_quest again keep CountThisQuest=false DisableHint=true: say "Not the vault: the stencils go on the easel in the attic."
use sign_3 on gem2_quest again keep CountThisQuest=false DisableHint=true: say "Not the vault: the stencils go on the easel in the attic."
use sign_4 on gem2_quest again keep CountThisQuest=false DisableHint=true: say "Not the vault: the stencils go on the easel in the attic."
use Symbol1 on gem2_quest again keep CountThisQuest=false DisableHint=true: say "Not the vault: the cards go in the loom’s slot, once all four are painted."
use Symbol2 on gem2_quest again keep CountThisQuest=false DisableHint=true: say "Not the vault: the cards go in the loom’s slot, once all four are painted."
use Symbol3 on gem2_quest again keep CountThisQuest=false DisableHint=true: say "Not the vault: the cards go in the loom’s slot, once all four are painted."
use Symbol4 on gem2_quest again keep CountThisQuest=false DisableHint=true: say "Not the vault: the cards go in the loom’s slot, once all four are painted."
use pattern on gem2_quest again keep CountThisQuest=false DisableHint=true: say "Not the vault: the cards go in the loom’s slot, in the studio."
use crank on gem3_quest again keep CountThisQuest=false DisableHint=true: say "Not the vault: the crank is for the loom’s socket, in the studio."
use palette on gem3_quest again keep CountThisQuest=false DisableHint=true: say "Not the vault: the palette is for the sketched cog in the studio."
use drawer_key on gem3_quest again keep CountThisQuest=false DisableHint=true: say "Not the vault: the key is for a drawer in the study."
use duster on gem3_quest again keep CountThisQuest=false DisableHint=true: say "Not the vault: the duster is for the dusty picture in the attic."
use sign_1 on gem3_quest again keep CountThisQuest=false DisableHint=true: say "Not the vault: the stencils go on the easel in the attic."
use sign_2 on gem3_quest again keep CountThisQuest=false DisableHint=true: say "Not the vault: the stencils go on the easel in the attic."
use sign_3 on gem3_quest again keep CountThisQuest=false DisableHint=true: say "Not the vault: the stencils go on the easel in the attic."
use sign_4 on gem3_quest again keep CountThisQuest=false DisableHint=true: say "Not the vault: the stencils go on the easel in the attic."
use Symbol1 on gem3_quest again keep CountThisQuest=false DisableHint=true: say "Not the vault: the cards go in the loom’s slot, once all four are painted."
use Symbol2 on gem3_quest again keep CountThisQuest=false DisableHint=true: say "Not the vault: the cards go in the loom’s slot, once all four are painted."
use Symbol3 on gem3_quest again keep CountThisQuest=false DisableHint=true: say "Not the vault: the cards go in the loom’s slot, once all four are painted."
use Symbol4 on gem3_quest again keep CountThisQuest=false DisableHint=true: say "Not the vault: the cards go in the loom’s slot, once all four are painted."
use pattern on gem3_quest again keep CountThisQuest=false DisableHint=true: say "Not the vault: the cards go in the loom’s slot, in the studio."
# A socket that holds its gem sends another gem to its own socket: the vault answers for it itself.
object gem1_full "The ruby is set in its socket."
object gem2_full "The emerald is set in its socket."
object gem3_full "The sapphire is set in its socket."
use gem2_sign on gem1_full again keep CountThisQuest=false DisableHint=true: say "The ruby is in; the emerald’s socket is the middle one."
use gem3_sign on gem1_full again keep CountThisQuest=false DisableHint=true: say "The ruby is in; the sapphire’s socket is the bottom one."
use gem1_sign on gem2_full again keep CountThisQuest=false DisableHint=true: say "The emerald is in; the ruby’s socket is the top one."
use gem3_sign on gem2_full again keep CountThisQuest=false DisableHint=true: say "The emerald is in; the sapphire’s socket is the bottom one."
use gem1_sign on gem3_full again keep CountThisQuest=false DisableHint=true: say "The sapphire is in; the ruby’s socket is the top one."
use gem2_sign on gem3_full again keep CountThisQuest=false DisableHint=true: say "The sapphire is in; the emerald’s socket is the middle one."
use cellar.gem2 on gem1_full again keep CountThisQuest=false DisableHint=true: say "The ruby is in. The emerald goes in once the scales have weighed it."
use cellar.gem3 on gem1_full again keep CountThisQuest=false DisableHint=true: say "The ruby is in. The sapphire goes in once the scales have weighed it."
use cellar.gem1 on gem2_full again keep CountThisQuest=false DisableHint=true: say "The emerald is in. The ruby goes in once the scales have weighed it."
use cellar.gem3 on gem2_full again keep CountThisQuest=false DisableHint=true: say "The emerald is in. The sapphire goes in once the scales have weighed it."
use cellar.gem1 on gem3_full again keep CountThisQuest=false DisableHint=true: say "The sapphire is in. The ruby goes in once the scales have weighed it."
use cellar.gem2 on gem3_full again keep CountThisQuest=false DisableHint=true: say "The sapphire is in. The emerald goes in once the scales have weighed it."
# Wheels that do not turn, of a row whose gem is not in yet or that has opened, send a gem to its socket, and answer
# any other thing as the sockets do: the vault answers for them itself.
object still_wheels
use cellar.gem1 on still_wheels again keep CountThisQuest=false DisableHint=true: say "Not on the wheels: only a stone of known weight fits a socket. The scales will weigh the ruby."
use cellar.gem2 on still_wheels again keep CountThisQuest=false DisableHint=true: say "Not on the wheels: only a stone of known weight fits a socket. The scales will weigh the emerald."
use cellar.gem3 on still_wheels again keep CountThisQuest=false DisableHint=true: say "Not on the wheels: only a stone of known weight fits a socket. The scales will weigh the sapphire."
use gem1_sign on still_wheels again keep CountThisQuest=false DisableHint=true: say "Not on the wheels: the ruby goes in the socket of the top row; then its wheels turn."
use gem2_sign on still_wheels again keep CountThisQuest=false DisableHint=true: say "Not on the wheels: the emerald goes in the socket of the middle row; then its wheels turn."
use gem3_sign on still_wheels again keep CountThisQuest=false DisableHint=true: say "Not on the wheels: the sapphire goes in the socket of the bottom row; then its wheels turn."
use crank on still_wheels again keep CountThisQuest=false DisableHint=true: say "Not on the wheels: the crank is for the loom’s socket, in the studio."
use palette on still_wheels again keep CountThisQuest=false DisableHint=true: say "Not on the wheels: the palette is for the sketched cog in the studio."
use drawer_key on still_wheels again keep CountThisQuest=false DisableHint=true: say "Not on the wheels: the key is for a drawer in the study."
use duster on still_wheels again keep CountThisQuest=false DisableHint=true: say "Not on the wheels: the duster is for the dusty picture in the attic."
use sign_1 on still_wheels again keep CountThisQuest=false DisableHint=true: say "Not on the wheels: the stencils go on the easel in the attic."
use sign_2 on still_wheels again keep CountThisQuest=false DisableHint=true: say "Not on the wheels: the stencils go on the easel in the attic."
use sign_3 on still_wheels again keep CountThisQuest=false DisableHint=true: say "Not on the wheels: the stencils go on the easel in the attic."
use sign_4 on still_wheels again keep CountThisQuest=false DisableHint=true: say "Not on the wheels: the stencils go on the easel in the attic."
use Symbol1 on still_wheels again keep CountThisQuest=false DisableHint=true: say "Not on the wheels: the cards go in the loom’s slot, once all four are painted."
use Symbol2 on still_wheels again keep CountThisQuest=false DisableHint=true: say "Not on the wheels: the cards go in the loom’s slot, once all four are painted."
use Symbol3 on still_wheels again keep CountThisQuest=false DisableHint=true: say "Not on the wheels: the cards go in the loom’s slot, once all four are painted."
use Symbol4 on still_wheels again keep CountThisQuest=false DisableHint=true: say "Not on the wheels: the cards go in the loom’s slot, once all four are painted."
use pattern on still_wheels again keep CountThisQuest=false DisableHint=true: say "Not on the wheels: the cards go in the loom’s slot, in the studio."

enter vault once: say "Each row wants a weighed gem; a click rolls a wheel on to the gem’s weight."
click skip: skip combination
won combination: sound unlock, hide skip fade=0, show band_done fade=0, show vault_code cellar_cog cellar.vault_open cellar.vault_cog, say "The vault opens on a cog."
# The cellar behind the close-up lets its cog go with the one taken here, as it cross-fades into its flight.
click cellar_cog: hide cellar.vault_cog fade=0.2 TriggerDontWaitForPickup=true


location 9 attic "Attic" back=studio ambient=breeze
item duster "Feather duster"
object dusty_picture inactive
object gloom "Too dark to see. A click turns a mirror: turn all three to bring the sun over here."
object window "A little window under the roof. The last of the sun comes in through it."
object ray1 ray2 ray3 ray4 ray5 ray6 ray7 ray8 ray9 inactive
object mirror1 Class=CQuestMirrorObject MirrorAnswer=2 CustomParamObj*=@ray1,@ray2,@ray3
object mirror2 Class=CQuestMirrorObject MirrorAnswer=1 CustomParamObj*=@ray4,@ray5,@ray6
object mirror3 Class=CQuestMirrorObject MirrorAnswer=2 CustomParamObj*=@ray7,@ray8,@ray9
lock optics CQuestLogicObjectChapter3Mirrors CustomParamObj*=@mirror1,@mirror2,@mirror3

enter attic once: say "A click turns a mirror. Turn all three to bring the sun into that dark corner."
won optics: sound shimmer, hide gloom fade=1, show duster, enable dusty_picture, say "The sun reaches the corner."
click dusty_picture: go picture
# The duster used on the picture in the room is carried into the close-up in hand, to be rubbed over it there.
use duster on dusty_picture again keep ClearSelection=false CountThisQuest=false DisableHint=true:
    go picture DontClearInventorySelection=true, say "Now the feather duster: rub it over the picture."
click code_box: go box
click pattern_board: go board
# A stencil used on the easel in the room is carried into the close-up in hand, and goes on there at once.
use sign_1 on pattern_board again keep ClearSelection=false CountThisQuest=false DisableHint=true: go board DontClearInventorySelection=true
use sign_2 on pattern_board again keep ClearSelection=false CountThisQuest=false DisableHint=true: go board DontClearInventorySelection=true
use sign_3 on pattern_board again keep ClearSelection=false CountThisQuest=false DisableHint=true: go board DontClearInventorySelection=true
use sign_4 on pattern_board again keep ClearSelection=false CountThisQuest=false DisableHint=true: go board DontClearInventorySelection=true
# What the loom lacks, and the duster, are sent on from the easel and the picture.
use cogs on pattern_board again keep CountThisQuest=false DisableHint=true: say "Not the easel: the cogs are for the loom in the studio."
use cogs on dusty_picture again keep CountThisQuest=false DisableHint=true: say "Not the picture: the cogs are for the loom in the studio."
use crank on pattern_board again keep CountThisQuest=false DisableHint=true: say "Not the easel: the crank is for the loom’s socket, in the studio."
use crank on dusty_picture again keep CountThisQuest=false DisableHint=true: say "Not the picture: the crank is for the loom’s socket, in the studio."
use duster on pattern_board again keep CountThisQuest=false DisableHint=true: say "Not the easel: the duster is for the dusty picture in the corner."
# The stencils, the cards and the pattern are sent on from the picture; a card painted, from the easel.
use sign_1 on dusty_picture again keep CountThisQuest=false DisableHint=true: say "Not the picture: the stencils go on the easel."
use sign_2 on dusty_picture again keep CountThisQuest=false DisableHint=true: say "Not the picture: the stencils go on the easel."
use sign_3 on dusty_picture again keep CountThisQuest=false DisableHint=true: say "Not the picture: the stencils go on the easel."
use sign_4 on dusty_picture again keep CountThisQuest=false DisableHint=true: say "Not the picture: the stencils go on the easel."
use Symbol1 on dusty_picture again keep CountThisQuest=false DisableHint=true: say "Not the picture: the cards are for the loom, once all four are painted."
use Symbol2 on dusty_picture again keep CountThisQuest=false DisableHint=true: say "Not the picture: the cards are for the loom, once all four are painted."
use Symbol3 on dusty_picture again keep CountThisQuest=false DisableHint=true: say "Not the picture: the cards are for the loom, once all four are painted."
use Symbol4 on dusty_picture again keep CountThisQuest=false DisableHint=true: say "Not the picture: the cards are for the loom, once all four are painted."
use Symbol1 on pattern_board again keep CountThisQuest=false DisableHint=true: say "That card is painted. The stencils still to paint go on the easel."
use Symbol2 on pattern_board again keep CountThisQuest=false DisableHint=true: say "That card is painted. The stencils still to paint go on the easel."
use Symbol3 on pattern_board again keep CountThisQuest=false DisableHint=true: say "That card is painted. The stencils still to paint go on the easel."
use Symbol4 on pattern_board again keep CountThisQuest=false DisableHint=true: say "That card is painted. The stencils still to paint go on the easel."
use pattern on dusty_picture again keep CountThisQuest=false DisableHint=true: say "Not the picture: the cards go in the loom’s slot, in the studio."


close-up 10 picture of=attic
lock dusting CQuestLogicObjectErasingBoard CustomParamMain1=@dust
object dust Class=CQuestErasingObject PlaceLayer=layer:place/chapter3/location10.place|@dust CompletePercent=80.0 PlaceObject2=@duster MessageTextID="My fingers only smear it. The feather duster would lift it off."

enter picture once: say "Forty years of dust. Something soft would rub it off."
won dusting: sound shimmer, hide duster, show band_done fade=0, show attic.clean_picture, allow number, show box.skip, note fw_help1, say "There is a number under the dust."


close-up 11 box of=attic
lock number CQuestLogicObjectChapter3CodeLock disabled DontDestroyWhenDoneUntilExitFromLocation=true MissMessageTextID="The lid stays shut. The right number must be written somewhere in the attic."
item sign_1 "Round stencil"
item sign_2 "Diamond stencil"
item sign_3 "Leaf stencil"
item sign_4 "Heart stencil"
object skip Class=CQuestSkipButtonObject

enter box once: say "Three wheels of figures: click the arrows to the right number, then Open."
click skip: skip number
won number:
    sound unlock, hide skip fade=0, hide attic.code_box, show attic.code_found, take sign_1 sign_2 sign_3 sign_4, note chapter3_colours
    wait 2.5, go attic, say "Four stencils for the loom’s pattern. They go on the easel."


close-up 12 board of=attic
lock colouring CQuestLogicObjectChapter3Painting CountTextID="%d of %d cards" DontDestroyWhenDoneUntilExitFromLocation=true MissMessageTextID="Not that colour: each half keeps only the colour of its outline." RefusalObject=@not_a_stencil
item pattern "Pattern cards"
item bg/Symbol1 "Sun card"
item bg/Symbol2 "Diamond card"
item bg/Symbol3 "Leaf card"
item bg/Symbol4 "Heart card"
object skip Class=CQuestSkipButtonObject

enter board once: say "Lay a stencil on the canvas, then paint each half its outline’s colour."
# A card that is done, used on the canvas or on the paints, is sent on to the loom; anything else there will not do.
object not_a_stencil
use Symbol1 on not_a_stencil again keep CountThisQuest=false DisableHint=true: say "That card is done. The cards go to the loom once all four are painted."
use Symbol2 on not_a_stencil again keep CountThisQuest=false DisableHint=true: say "That card is done. The cards go to the loom once all four are painted."
use Symbol3 on not_a_stencil again keep CountThisQuest=false DisableHint=true: say "That card is done. The cards go to the loom once all four are painted."
use Symbol4 on not_a_stencil again keep CountThisQuest=false DisableHint=true: say "That card is done. The cards go to the loom once all four are painted."
click skip: skip colouring
won colouring:
    disable pattern_board, hide bg/Symbol1 bg/Symbol2 bg/Symbol3 bg/Symbol4, take pattern
    wait 2.5, go attic, say "The pattern cards are ready for the loom."
