# The Night Library. Odile holds the violet thread fast, and cannot let go until it has a lit room and a spool.

item key "Reading room key"
item matches "Matches"
item bobbin "Empty spool"
object thread6 AddPlaceObjectToPage=0

start: jot threads


location 1 stacks "The Stacks" ambient=breeze
coin coin
coin high_coin
object door "Locked. Somebody behind it is humming through her teeth."
object owl "He has read everything here, and did not think much of it."

enter stacks once:
    wren "Odile? Are you in there?"
    odile "Wren! At last. I have the violet thread by the tail, and it pulls like a calf. I can’t come to the door."
    odile "The key is behind the books that are out of order. And bring a light and a spool, there’s a dear."
    jot chapter6_arrival, note chapter6_odile

minigame shelving CMiniGameBooks chapter6/puzzle-books HintTextLocaleID=text:HINT_PUZZLE_BOOKS
click muddle: play shelving
won shelving: disable muddle, take key, say "The last book slides home, and pushes a key out."
use key on door: sound unlock, show doorway
click doorway: go reading

scene 1 lost_property back=stacks
search belongings from=trolley:
    feather1 feather2 feather3, spectacles, teacup, magnifier, mouse, ring, apple, knight "Chess knight", snail, envelope
won belongings: take matches


location 2 reading "Reading Room" back=stacks ambient=clockwork
coin coin
coin desk_coin
item thread "Violet thread" InventoryEmitter=enchanted
object candle "The wick is cold. I need a flame."
object tome inactive
object tangle "It is straining for the window, and the night beyond. It needs something to be wound on."

click restorer: odile "Light the candle, and look in the big book: the moths have had my spool. Quickly, my arms are going."
use matches on candle: sound whoosh, show flame, hide gloom fade=1.2, enable tome

minigame moths CMiniGamePairs chapter6/puzzle-pairs HintTextLocaleID=text:HINT_PUZZLE_PAIRS
click tome: play moths
won moths: disable tome, take bobbin, say "The moths scatter. They had been sleeping on an empty spool."

use bobbin on tangle: sound ratchet, hide tangle fade=1.5, wait 1.5, sound shimmer, show thread
use thread on restorer:
    sound fanfare, jot thread6
    odile "Six! And not one of them frayed. I could not have done it more neatly myself."
    wren "Your likeness said that you would be holding on tight."
    odile "She always was the cleverer of us. Come, Wren. It is high time that the sun went down."
    wait 0.5, end
