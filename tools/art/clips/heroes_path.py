"""Lets the clips borrow the heroes' rigs and picture helpers."""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.join(HERE, "..", "..", "..", "content", "animations")
sys.path.insert(0, os.path.join(HERE, "..", "heroes"))
