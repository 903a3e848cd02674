// placeholder until the layer grows
