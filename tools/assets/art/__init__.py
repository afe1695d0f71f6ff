"""Drawing code for the client pictures, used by tools/assets/generate_images.py."""
