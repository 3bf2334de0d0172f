"""What the two heroes share: the lengths of the sequences that play together and when the bubbles fly between
them. Both clips share one origin, so a point means the same in each."""

# Lengths of the sequences that play together.
LIFTOFF = 14
PASS_P1 = 18
PASS_P2 = 14
NEW_BALL = 32
FETCH_P1 = 16
FETCH_P2 = 18
SWAP_P1 = 10
SWAP_P2 = 12
SWAP_P3 = 14
SWAP = SWAP_P1 + SWAP_P2 + SWAP_P3

# Pass: the rabbit lets go of his bubble at this frame of pass_p1; it lands in the bear's paws at the end.
PASS_RELEASE = 9
# Swap, in frames of the whole exchange (1 .. SWAP): the rabbit's bubble leaves his paws and lands in the bear's;
# the bear's leaves his paws and lands in the rabbit's.
SWAP_R_RELEASE = 9
SWAP_R_LAND = 23
SWAP_B_RELEASE = 6
SWAP_B_LAND = 26


def arc(p0, p1, height, u):
    """A throw from p0 to p1, rising `height` above the straight line at the middle; u from 0 to 1."""
    x = p0[0] + (p1[0] - p0[0]) * u
    y = p0[1] + (p1[1] - p0[1]) * u - 4 * height * u * (1 - u)
    return (x, y)

